/*
 * Small helpers over xcb: Qt's own X connection, a screen by number, and an atom by name, each
 * giving null or none where the server has nothing.
 */
#include "platform/desktop/xcb_access.h"

#include <QGuiApplication>
#include <cstdint>

namespace tallyfin {

xcb_connection_t* x11Connection() {
    // Null off X11, where Qt offers no X11 interface.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_screen_t* screenAt(xcb_connection_t* connection, int number) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Screens are counted in setup order; a negative or too large number finds none and gives
    // null.
    for (int index = 0; screens.rem > 0; ++index, xcb_screen_next(&screens)) {
        if (index == number) {
            return screens.data;
        }
    }
    return nullptr;
}

// Waits for the server's answer; an error leaves the reply null, giving XCB_ATOM_NONE.
xcb_atom_t internAtom(xcb_connection_t* connection, std::string_view name, bool onlyIfExists) {
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, onlyIfExists ? 1 : 0,
                                              static_cast<std::uint16_t>(name.size()), name.data()),
                              nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace tallyfin
