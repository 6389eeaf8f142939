#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace tallyfin {

// Shows one of the drawn symbols at `pixelSize`, redrawn for the screen's pixel ratio so it
// stays sharp.
class SymbolView : public QWidget {
    Q_OBJECT

public:
    using Painter = QPixmap (*)(int pixelSize, const QColor& color, qreal devicePixelRatio);

    SymbolView(Painter symbol, int pixelSize, const QColor& color, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter symbol_;
    int pixelSize_;
    QColor color_;
};

}  // namespace tallyfin
