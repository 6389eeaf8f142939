#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

#include "platform/desktop/rounded_window_outline.h"
#include "platform/desktop/window_place_keeper.h"
#include "platform/statusitem/status_item.h"

class QMenu;

namespace tallyfin {

// The status item where the desktop offers no tray: a small panel of its own at the top right of
// the primary screen that draws the styled title on a dark pill. It stays on every workspace and
// above other windows, reserves its band so that maximized windows sit below it, shows its
// tooltip on hover and the menu on a right click. Its window title and its accessible description
// are the plain title text, so window lists, tools and screen readers can read it. A window
// manager may stretch it (i3 gives a dock window the screen's width): the pill then stands at the
// window's right end, the whole window takes the click, and the panel opens under the pill. It
// cannot be lost: after a window manager's close button or a minimize it shows again.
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
    void setPanelShown(bool shown) override;
    void reveal() override;
    [[nodiscard]] QRect anchorRect() const override;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeOnPrimaryScreen();
    // Where the pill is drawn, in the window's own coordinates.
    [[nodiscard]] QRect pillRect() const;

    StyledTitle title_;
    ClickHandler clickHandler_;
    StatusMenu menu_;
    StatusMenuHandler menuHandler_;
    QPointer<QMenu> contextMenu_;
    RoundedWindowOutline outline_;
    WindowPlaceKeeper* placeKeeper_;
    // The top of the work area the strip reserved its band below; the work area that the
    // desktop reports afterwards starts below the strip itself.
    std::optional<int> reservedFrom_;
    // Where the strip last asked to be.
    std::optional<QRect> placed_;
    bool pressed_ = false;
    bool panelShown_ = false;
    QString toolTip_;
};

}  // namespace tallyfin
