#include "platform/desktop/xwayland.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/desktop/xcb_access.h"

namespace tallyfin {

bool runsOnXwayland() {
    // Xwayland names its outputs XWAYLAND0, XWAYLAND1 and so on; since version 23.1 it also
    // announces an extension of its own name.
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (std::any_of(screens.begin(), screens.end(), [](const QScreen* screen) {
            return screen->name().startsWith(QLatin1String("XWAYLAND"));
        })) {
        return true;
    }
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return false;
    }
    constexpr char name[] = "XWAYLAND";
    const XcbReply<xcb_query_extension_reply_t> reply(xcb_query_extension_reply(
        connection, xcb_query_extension(connection, sizeof name - 1, name), nullptr));
    return reply && reply->present != 0;
}

bool seesPointerOnlyOverOwnWindows() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || runsOnXwayland();
}

}  // namespace tallyfin
