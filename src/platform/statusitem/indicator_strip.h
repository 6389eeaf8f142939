#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

#include "platform/desktop/rounded_window_outline.h"
#include "platform/statusitem/status_item.h"

class QMenu;

namespace tallyfin {

// The status item where the desktop offers no status notifier host: a small panel of its own at
// the top right of the primary screen that draws the styled title on a dark pill. It stays on
// every workspace and above other windows, reserves its band so that maximized windows sit below
// it, shows its tooltip on hover and the menu on a right click. Its window title and its
// accessible description are the plain title text, so window lists, tools and screen readers can
// read it.
class IndicatorStrip final : public QWidget, public StatusItem {
public:
    IndicatorStrip();
    ~IndicatorStrip() override;

    void setTitle(const StyledTitle& title) override;
    void setToolTip(const QString& text) override;
    void setAccessibleLabel(const QString& text) override;
    void setClickHandler(ClickHandler handler) override;
    void setMenu(const StatusMenu& menu) override;
    void setMenuHandler(StatusMenuHandler handler) override;
    [[nodiscard]] QRect anchorRect() const override;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void placeOnPrimaryScreen();

    StyledTitle title_;
    ClickHandler clickHandler_;
    StatusMenu menu_;
    StatusMenuHandler menuHandler_;
    QPointer<QMenu> contextMenu_;
    RoundedWindowOutline outline_;
    // The top of the work area the strip reserved its band below; the work area that the
    // desktop reports afterwards starts below the strip itself.
    std::optional<int> reservedFrom_;
    bool pressed_ = false;
};

}  // namespace tallyfin
