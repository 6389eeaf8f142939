#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include "platform/statusitem/status_item.h"

namespace tallyfin {

// The status item as an icon in an X11 system tray that speaks only the freedesktop System Tray
// Protocol (XEmbed: i3bar, tint2, awesome's wibar). Qt's tray icon embeds a window of its own in
// the tray, which gives it its size and place; the icon draws the figure at that size. The
// tooltip is the plain title over the tooltip's text, a left click hands over the icon's
// rectangle on screen and a right click opens the menu. Make it only while a tray manager owns
// the screen's tray selection and no status notifier host is on the session bus: Qt decides
// once per process which kind of tray its icons use, and with a host there it would export an
// item of its own on the bus.
class XEmbedTrayIcon final : public QObject, public StatusItem {
public:
    XEmbedTrayIcon();
    ~XEmbedTrayIcon() override;

    void setTitle(const StyledTitle& title) override;
    void setToolTip(const QString& text) override;
    void setAccessibleLabel(const QString& text) override;
    void setClickHandler(ClickHandler handler) override;
    void setMenu(const StatusMenu& menu) override;
    void setMenuHandler(StatusMenuHandler handler) override;
    void setPanelShown(bool shown) override;
    void reveal() override;
    [[nodiscard]] QRect anchorRect() const override;

private:
    void activated(QSystemTrayIcon::ActivationReason reason);
    void showMenu();
    void showToolTip();

    QSystemTrayIcon tray_;
    StyledTitle title_;
    QString toolTip_;
    bool panelShown_ = false;
    ClickHandler clickHandler_;
    StatusMenu menu_;
    StatusMenuHandler menuHandler_;
    QPointer<QMenu> contextMenu_;
};

}  // namespace tallyfin
