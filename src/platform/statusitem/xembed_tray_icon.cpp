#include "platform/statusitem/xembed_tray_icon.h"

#include <QCursor>
#include <QToolTip>

#include "platform/statusitem/embedded_window_x11.h"
#include "platform/statusitem/figure_icon_engine.h"
#include "platform/statusitem/status_menu_qmenu.h"
#include "platform/style/control_look.h"

namespace tallyfin {

XEmbedTrayIcon::XEmbedTrayIcon() {
    useDarkToolTips();
    connect(&tray_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { activated(reason); });
}

XEmbedTrayIcon::~XEmbedTrayIcon() {
    delete contextMenu_;
}

// The pulse recolours the title many times a second; the icon changes only with the figure.
// Qt shows the icon once it has one, and a tray would otherwise hold an empty square.
void XEmbedTrayIcon::setTitle(const StyledTitle& title) {
    const bool iconChanged =
        title.figure != title_.figure || title.needsAttention != title_.needsAttention;
    const bool textChanged = title.plainText() != title_.plainText();
    title_ = title;
    if (iconChanged) {
        tray_.setIcon(QIcon(new FigureIconEngine(title_.figure, title_.needsAttention)));
    }
    if (textChanged) {
        showToolTip();
    }
    if (!tray_.isVisible()) {
        tray_.show();
    }
}

void XEmbedTrayIcon::setToolTip(const QString& text) {
    toolTip_ = text;
    showToolTip();
}

// The tray embeds a window of Qt's own, which the app cannot name for screen readers; the
// tooltip carries the title.
void XEmbedTrayIcon::setAccessibleLabel(const QString& /*text*/) {}

void XEmbedTrayIcon::setClickHandler(ClickHandler handler) {
    clickHandler_ = std::move(handler);
}

void XEmbedTrayIcon::setMenu(const StatusMenu& menu) {
    menu_ = menu;
}

void XEmbedTrayIcon::setMenuHandler(StatusMenuHandler handler) {
    menuHandler_ = std::move(handler);
}

// A tooltip shown while the pointer rests on the icon would cover the panel that opens at it.
void XEmbedTrayIcon::setPanelShown(bool shown) {
    panelShown_ = shown;
    if (shown) {
        QToolTip::hideText();
    }
    showToolTip();
}

// The tray manager keeps the icon; Qt docks it again in a tray that replaces it.
void XEmbedTrayIcon::reveal() {
    tray_.show();
}

QRect XEmbedTrayIcon::anchorRect() const {
    const QRect reported = tray_.geometry();
    return embeddedWindowGeometry(reported.size()).value_or(reported);
}

// Qt reports a press, with no place: the icon's own rectangle is where the tray shows it. The
// second of two quick presses comes as a double click; it is a press all the same (one that
// closes the panel the first opened, as on the trays of the status notifier hosts).
void XEmbedTrayIcon::activated(QSystemTrayIcon::ActivationReason reason) {
    const bool press = reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick;
    if (press && clickHandler_) {
        clickHandler_(anchorRect());
    } else if (reason == QSystemTrayIcon::Context) {
        showMenu();
    }
}

void XEmbedTrayIcon::showMenu() {
    popUpStatusMenu(
        contextMenu_, nullptr, menu_,
        [this](int command) {
            if (menuHandler_) {
                menuHandler_(command);
            }
        },
        QCursor::pos());
}

void XEmbedTrayIcon::showToolTip() {
    if (panelShown_) {
        tray_.setToolTip(QString());
        return;
    }
    const QString title = title_.plainText();
    tray_.setToolTip(toolTip_.isEmpty() ? title : title + QLatin1Char('\n') + toolTip_);
}

}  // namespace tallyfin
