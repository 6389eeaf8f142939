/*
 * Reads the window's _NET_WM_STATE atom list, adds the skip-taskbar and skip-pager states it
 * lacks, and writes the merged list back in one request.
 */
#include "platform/desktop/taskbar_exclusion.h"

#include <xcb/xcb.h>

#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/desktop/xcb_access.h"

namespace tallyfin {
void leaveOffTaskbarAndPager(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t skipPager = internAtom(connection, "_NET_WM_STATE_SKIP_PAGER");
    constexpr xcb_atom_t none = XCB_ATOM_NONE;
    // Without all three atoms nothing is written.
    if (state == none || skipTaskbar == none || skipPager == none) {
        return;
    }
    std::vector<xcb_atom_t> states;
    // The length counts 32-bit units: up to 1024 atoms are read.
    const XcbReply<xcb_get_property_reply_t> current(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr));
    // An absent property, or one of another type or format, starts from an empty list.
    if (current && current->format == 32 && current->type == XCB_ATOM_ATOM) {
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(current.get()));
        // The value's length is in bytes: 8 bytes are 2 atoms.
        states.assign(values, values + xcb_get_property_value_length(current.get()) /
                                           static_cast<int>(sizeof(xcb_atom_t)));
    }
    // Each state is added only once, whatever was set before.
    for (const xcb_atom_t wanted : {skipTaskbar, skipPager}) {
        if (std::find(states.begin(), states.end(), wanted) == states.end()) {
            states.push_back(wanted);
        }
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
    // No reply is awaited, so the request is flushed here to reach the server now.
    xcb_flush(connection);
}

}  // namespace tallyfin
