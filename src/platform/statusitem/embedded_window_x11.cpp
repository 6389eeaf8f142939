#include "platform/statusitem/embedded_window_x11.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <cmath>

#include "platform/desktop/xcb_access.h"

namespace tallyfin {
std::optional<QRect> embeddedWindowGeometry(QSize size) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return std::nullopt;
    }
    // Qt leaves the windows that others hold out of its top-level windows.
    for (QWindow* window : QGuiApplication::allWindows()) {
        if (window->parent() != nullptr || !window->isVisible() || window->size() != size) {
            continue;
        }
        const auto id = static_cast<xcb_window_t>(window->winId());
        const XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr));
        // The icon's window is a child of the tray's; a window manager frames the app's other
        // windows, never of the icon's size, or leaves them to the root.
        if (!tree || tree->parent == tree->root) {
            continue;
        }
        const XcbReply<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, id, tree->root, 0, 0), nullptr));
        if (!place) {
            continue;
        }
        const qreal ratio = window->devicePixelRatio();
        return QRect(QPoint(static_cast<int>(std::lround(place->dst_x / ratio)),
                            static_cast<int>(std::lround(place->dst_y / ratio))),
                     size);
    }
    return std::nullopt;
}

}  // namespace tallyfin
