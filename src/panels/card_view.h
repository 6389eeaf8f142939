#pragma once

#include <QWidget>

#include "platform/style/card_background.h"

namespace tallyfin {

// How a card looks: its fixed width, the radius of its corners and where its glow sits.
struct CardShape {
    int width;
    qreal cornerRadius;
    CardGlow glow;
};

// A dark rounded card of a fixed width with a blue glow, as the panel, the About card and the
// splash card are. It asks for the height its content needs at that width, wrapped lines
// included.
class CardView : public QWidget {
    Q_OBJECT

public:
    [[nodiscard]] const CardShape& shape() const { return shape_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    CardView(const CardShape& shape, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;

private:
    CardShape shape_;
};

}  // namespace tallyfin
