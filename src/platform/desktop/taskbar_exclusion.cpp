#include "platform/desktop/taskbar_exclusion.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace tallyfin {
namespace {

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name, std::size_t length) {
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(length), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

void leaveOffTaskbarAndPager(QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    constexpr char stateName[] = "_NET_WM_STATE";
    constexpr char skipTaskbarName[] = "_NET_WM_STATE_SKIP_TASKBAR";
    constexpr char skipPagerName[] = "_NET_WM_STATE_SKIP_PAGER";
    const xcb_atom_t state = atom(connection, stateName, sizeof stateName - 1);
    const xcb_atom_t skipTaskbar = atom(connection, skipTaskbarName, sizeof skipTaskbarName - 1);
    const xcb_atom_t skipPager = atom(connection, skipPagerName, sizeof skipPagerName - 1);
    constexpr xcb_atom_t none = XCB_ATOM_NONE;
    if (state == none || skipTaskbar == none || skipPager == none) {
        return;
    }
    std::vector<xcb_atom_t> states;
    const ReplyPointer<xcb_get_property_reply_t> current(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024),
                               nullptr),
        &std::free);
    if (current && current->format == 32 && current->type == XCB_ATOM_ATOM) {
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(current.get()));
        states.assign(values, values + xcb_get_property_value_length(current.get()) /
                                           static_cast<int>(sizeof(xcb_atom_t)));
    }
    for (const xcb_atom_t wanted : {skipTaskbar, skipPager}) {
        if (std::find(states.begin(), states.end(), wanted) == states.end()) {
            states.push_back(wanted);
        }
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
    xcb_flush(connection);
}

}  // namespace tallyfin
