#pragma once

#include <QWidget>

#include "platform/status_item.h"

namespace tallyfin {

// The status item where the desktop offers no status notifier host: a small always-on-top
// window at the top right of the primary screen that draws the styled title on a dark pill.
// Its window title is the plain title text, so window lists and tools can read it.
class IndicatorStrip final : public QWidget, public StatusItem {
public:
    IndicatorStrip();

    void setTitle(const StyledTitle& title) override;
    void setToolTip(const QString& text) override;
    void setAccessibleLabel(const QString& text) override;
    void setClickHandler(ClickHandler handler) override;
    [[nodiscard]] QRect anchorRect() const override;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void placeOnPrimaryScreen();

    StyledTitle title_;
    ClickHandler clickHandler_;
    bool pressed_ = false;
};

}  // namespace tallyfin
