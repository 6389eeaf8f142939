/*
 * Asks an X11 window manager to keep a window out of task bars and pagers by appending two atoms
 * to the window's _NET_WM_STATE property over Qt's own XCB connection. On any other platform Qt
 * offers no X11 interface and the function returns at once.
 */
#include "platform/indicator_strip_x11.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <array>

namespace tallyfin {
namespace {

// Interning is a round trip that waits for the server. With no reply the result is XCB_ATOM_NONE,
// and a reply must be released with free().
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return XCB_ATOM_NONE;
    }
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
}

}  // namespace

// Qt keeps the states already on an unmapped window when it adds its own at mapping time.
void keepOutOfTaskbar(QWidget& window) {
    // Null when the application is not running on X11, for instance on Wayland.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const std::array<xcb_atom_t, 2> states{internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                           internAtom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    // If any atom is missing, nothing is written, so the window never gets only one of the two
    // states.
    if (state == XCB_ATOM_NONE || states[0] == XCB_ATOM_NONE || states[1] == XCB_ATOM_NONE) {
        return;
    }
    // APPEND keeps the states already on the property. Format 32 with a count of 2 covers both
    // atoms, and winId() creates the native window if it does not exist yet.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window.winId()),
                        state, XCB_ATOM_ATOM, 32, static_cast<uint32_t>(states.size()),
                        states.data());
    // Sends the request now instead of leaving it in the connection's buffer.
    xcb_flush(connection);
}

}  // namespace tallyfin
