#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace tallyfin {

// An X11 system tray manager as far as its clients can tell, on a connection of its own: it owns
// _NET_SYSTEM_TRAY_S0, says so to every client as the System Tray Protocol asks (a MANAGER
// message to the root window), and records the windows that ask to be docked. It embeds nothing.
// It takes the selection from the manager that holds it, and gives it up as its connection ends.
class StandInTrayManager {
public:
    StandInTrayManager() : connection_(xcb_connect(nullptr, nullptr)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        const xcb_atom_t selection = atom("_NET_SYSTEM_TRAY_S0");
        opcode_ = atom("_NET_SYSTEM_TRAY_OPCODE");
        xcb_set_selection_owner(connection_, window_, selection, XCB_CURRENT_TIME);

        xcb_client_message_event_t manager{};
        manager.response_type = XCB_CLIENT_MESSAGE;
        manager.format = 32;
        manager.window = screen->root;
        manager.type = atom("MANAGER");
        manager.data.data32[0] = XCB_CURRENT_TIME;
        manager.data.data32[1] = selection;
        manager.data.data32[2] = window_;
        xcb_send_event(connection_, 0, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&manager));
        xcb_flush(connection_);
    }
    StandInTrayManager(const StandInTrayManager&) = delete;
    StandInTrayManager& operator=(const StandInTrayManager&) = delete;
    ~StandInTrayManager() { xcb_disconnect(connection_); }

    // The windows that asked to be docked so far (SYSTEM_TRAY_REQUEST_DOCK), in order.
    const std::vector<xcb_window_t>& dockRequests() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (message->type == opcode_ && message->data.data32[1] == requestDock) {
                    requests_.push_back(message->data.data32[2]);
                }
            }
            std::free(event);
        }
        return requests_;
    }

private:
    static constexpr uint32_t requestDock = 0;

    xcb_atom_t atom(const char* name) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(
                connection_,
                xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name),
                nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    xcb_connection_t* connection_;
    xcb_window_t window_ = 0;
    xcb_atom_t opcode_ = XCB_ATOM_NONE;
    std::vector<xcb_window_t> requests_;
};

}  // namespace tallyfin
