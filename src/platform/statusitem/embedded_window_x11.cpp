#include "platform/statusitem/embedded_window_x11.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace tallyfin {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

}  // namespace

std::optional<QRect> embeddedWindowGeometry(QSize size) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return std::nullopt;
    }
    // Qt leaves the windows that others hold out of its top-level windows.
    for (QWindow* window : QGuiApplication::allWindows()) {
        if (window->parent() != nullptr || !window->isVisible() || window->size() != size) {
            continue;
        }
        const auto id = static_cast<xcb_window_t>(window->winId());
        const ReplyPointer<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr));
        // The icon's window is a child of the tray's; a window manager frames the app's other
        // windows, never of the icon's size, or leaves them to the root.
        if (!tree || tree->parent == tree->root) {
            continue;
        }
        const ReplyPointer<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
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
