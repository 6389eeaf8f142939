#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace tallyfin {

// Qt's own connection to the X server, or null where the app does not run on X11.
xcb_connection_t* x11Connection();

// xcb hands each reply over to be released with free().
struct XcbReplyFree {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, XcbReplyFree>;

// The screen of that number on the connection, or null.
xcb_screen_t* screenAt(xcb_connection_t* connection, int number);

// The atom of `name`; none when the server has none, or, with `onlyIfExists`, when no client has
// named it before.
xcb_atom_t internAtom(xcb_connection_t* connection, std::string_view name,
                      bool onlyIfExists = false);

}  // namespace tallyfin
