#include "platform/statusitem/indicator_strip_x11.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <array>
#include <cmath>
#include <cstdlib>

namespace tallyfin {
namespace {

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return XCB_ATOM_NONE;
    }
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

template <std::size_t count>
void setProperty(xcb_connection_t* connection, xcb_window_t window, uint8_t mode, const char* name,
                 xcb_atom_t type, const std::array<uint32_t, count>& values) {
    const xcb_atom_t property = internAtom(connection, name);
    if (property == XCB_ATOM_NONE) {
        return;
    }
    xcb_change_property(connection, mode, window, property, type, 32,
                        static_cast<uint32_t>(values.size()), values.data());
}

// _NET_WM_STRUT_PARTIAL counts in the X screen's own pixels.
uint32_t devicePixels(int value, qreal ratio) {
    return static_cast<uint32_t>(std::max(0L, std::lround(value * ratio)));
}

}  // namespace

// Qt keeps the states already on an unmapped window when it adds its own at mapping time, and
// does not write the window type again after the native window exists.
void makeDesktopPanel(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    setProperty(connection, id, XCB_PROP_MODE_REPLACE, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM,
                std::array{internAtom(connection, "_NET_WM_WINDOW_TYPE_DOCK")});
    setProperty(connection, id, XCB_PROP_MODE_APPEND, "_NET_WM_STATE", XCB_ATOM_ATOM,
                std::array{internAtom(connection, "_NET_WM_STATE_STICKY"),
                           internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                           internAtom(connection, "_NET_WM_STATE_SKIP_PAGER")});
    // Every workspace.
    setProperty(connection, id, XCB_PROP_MODE_REPLACE, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL,
                std::array<uint32_t, 1>{0xFFFFFFFFu});
    xcb_flush(connection);
}

void reserveTopBand(QWidget& window, QRect band) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    const qreal ratio = window.devicePixelRatioF();
    const QRect virtualDesktop = window.screen() != nullptr ? window.screen()->virtualGeometry()
                                                            : QRect(band.topLeft(), band.size());
    const uint32_t top =
        band.isEmpty() ? 0 : devicePixels(band.bottom() + 1 - virtualDesktop.top(), ratio);
    const uint32_t startX = band.isEmpty() ? 0 : devicePixels(band.left(), ratio);
    const uint32_t end = band.isEmpty() ? 0 : devicePixels(band.right() + 1, ratio);
    const uint32_t endX = end > 0 ? end - 1 : 0;
    const auto id = static_cast<xcb_window_t>(window.winId());
    setProperty(connection, id, XCB_PROP_MODE_REPLACE, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL,
                std::array<uint32_t, 12>{0, 0, top, 0, 0, 0, 0, 0, startX, endX, 0, 0});
    setProperty(connection, id, XCB_PROP_MODE_REPLACE, "_NET_WM_STRUT", XCB_ATOM_CARDINAL,
                std::array<uint32_t, 4>{0, 0, top, 0});
    xcb_flush(connection);
}

}  // namespace tallyfin
