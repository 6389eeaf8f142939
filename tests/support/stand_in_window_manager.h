#pragma once

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace tallyfin {

// A window manager as far as the clients of an X server of a test can tell: it maps and
// configures the windows that ask, hears the requests to activate a window (_NET_ACTIVE_WINDOW)
// and gives a window the keyboard's focus only when the test says so, as a busy window manager
// does some time after the request. Told to, it maps windows away from where they asked to be,
// as i3 and awesome may, and refuses the resizes a window asks for as it is taken on, as awesome
// does while it places a new window. It reads its events only when the test pumps it.
class StandInWindowManager {
public:
    StandInWindowManager() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) {
            return;
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        activeWindow_ = atom("_NET_ACTIVE_WINDOW");
        const std::uint32_t redirect =
            XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> refused(
            xcb_request_check(connection_, xcb_change_window_attributes_checked(
                                               connection_, root_, XCB_CW_EVENT_MASK, &redirect)),
            &std::free);
        managing_ = !refused;
        announce(connection_);
        elsewhere_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, elsewhere_, root_, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_map_window(connection_, elsewhere_);
        xcb_flush(connection_);
    }
    StandInWindowManager(const StandInWindowManager&) = delete;
    StandInWindowManager& operator=(const StandInWindowManager&) = delete;
    ~StandInWindowManager() { xcb_disconnect(connection_); }

    // Tells the clients that come later that the window manager activates windows on request.
    // Qt reads this as it connects.
    static void announce(xcb_connection_t* connection) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const xcb_atom_t supported = atomOf(connection, "_NET_SUPPORTED");
        const xcb_atom_t activeWindow = atomOf(connection, "_NET_ACTIVE_WINDOW");
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, supported, XCB_ATOM_ATOM, 32,
                            1, &activeWindow);
        xcb_flush(connection);
    }

    [[nodiscard]] bool isManaging() const { return managing_; }

    // Puts each window it maps `dx` and `dy` pixels away from where the window asked to be;
    // with `insisting`, each window that asks to move afterwards too, a step further each time
    // (as where other windows keep moving), so that a window that asks back each time never rests.
    void displace(int dx, int dy, bool insisting) {
        displacement_ = {dx, dy};
        insisting_ = insisting;
    }

    // Refuses the resizes asked for in the batch of events that maps a window, and tells the
    // window where it is instead: it keeps the size the window had when it asked to be mapped.
    void refuseResizesWhileTakingOn() { refusesWhileTakingOn_ = true; }

    // How often `window` asked to be moved since it was mapped.
    [[nodiscard]] int movesAskedSinceMapped(xcb_window_t window) const {
        return static_cast<int>(std::count(movesAsked_.begin(), movesAsked_.end(), window));
    }

    // Maps and configures the windows that asked, and notes the requests to activate one. What
    // the clients asked before the call reaches the manager first.
    void pump() {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        takingOn_.clear();
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            handle(*event);
            std::free(event);
        }
        xcb_flush(connection_);
    }

    [[nodiscard]] bool wasAskedToActivate(xcb_window_t window) const {
        return std::find(activationRequests_.begin(), activationRequests_.end(), window) !=
               activationRequests_.end();
    }

    // Gives `window` the keyboard's focus.
    void focus(xcb_window_t window) {
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }

    // Gives the focus to a window of the manager's own, as when the user clicks another window.
    void focusElsewhere() { focus(elsewhere_); }

private:
    static xcb_atom_t atomOf(xcb_connection_t* connection, const char* name) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(
                connection,
                xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    xcb_atom_t atom(const char* name) const { return atomOf(connection_, name); }

    void handle(const xcb_generic_event_t& event) {
        switch (event.response_type & 0x7f) {
            case XCB_MAP_REQUEST: {
                const xcb_window_t window =
                    reinterpret_cast<const xcb_map_request_event_t&>(event).window;
                if (displacement_.dx != 0 || displacement_.dy != 0) {
                    displaceWindow(window);
                }
                mapped_.push_back(window);
                takingOn_.push_back(window);
                xcb_map_window(connection_, window);
                break;
            }
            case XCB_CONFIGURE_REQUEST: {
                const auto& request = reinterpret_cast<const xcb_configure_request_event_t&>(event);
                const bool mapped =
                    std::find(mapped_.begin(), mapped_.end(), request.window) != mapped_.end();
                const bool moves =
                    (request.value_mask & (XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y)) != 0;
                if (mapped && moves) {
                    movesAsked_.push_back(request.window);
                }
                const bool resizes = (request.value_mask &
                                      (XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT)) != 0;
                if (resizes && refusesWhileTakingOn_ &&
                    std::find(takingOn_.begin(), takingOn_.end(), request.window) !=
                        takingOn_.end()) {
                    tellWhereItIs(request.window);
                    break;
                }
                const int shift =
                    mapped && moves && insisting_ ? 1 + movesAskedSinceMapped(request.window) : 0;
                const std::uint32_t values[] = {
                    static_cast<std::uint32_t>(request.x + shift * displacement_.dx),
                    static_cast<std::uint32_t>(request.y + shift * displacement_.dy), request.width,
                    request.height};
                xcb_configure_window(connection_, request.window,
                                     XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y |
                                         XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                                     values);
                break;
            }
            case XCB_CLIENT_MESSAGE: {
                const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
                if (message.type == activeWindow_) {
                    activationRequests_.push_back(message.window);
                }
                break;
            }
            default:
                break;
        }
    }

    // ICCCM's answer to a refused request: a synthetic ConfigureNotify with the window's place.
    void tellWhereItIs(xcb_window_t window) {
        const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr),
            &std::free);
        if (!geometry) {
            return;
        }
        xcb_configure_notify_event_t notify{};
        notify.response_type = XCB_CONFIGURE_NOTIFY;
        notify.event = window;
        notify.window = window;
        notify.x = geometry->x;
        notify.y = geometry->y;
        notify.width = geometry->width;
        notify.height = geometry->height;
        notify.border_width = geometry->border_width;
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&notify));
    }

    void displaceWindow(xcb_window_t window) {
        const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr),
            &std::free);
        if (!geometry) {
            return;
        }
        const std::uint32_t values[] = {static_cast<std::uint32_t>(geometry->x + displacement_.dx),
                                        static_cast<std::uint32_t>(geometry->y + displacement_.dy)};
        xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                             values);
    }

    struct Displacement {
        int dx = 0;
        int dy = 0;
    };

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_window_t elsewhere_ = XCB_WINDOW_NONE;
    xcb_atom_t activeWindow_ = XCB_ATOM_NONE;
    bool managing_ = false;
    std::vector<xcb_window_t> activationRequests_;
    Displacement displacement_;
    bool insisting_ = false;
    std::vector<xcb_window_t> mapped_;
    bool refusesWhileTakingOn_ = false;
    // The windows mapped in the batch of events being read.
    std::vector<xcb_window_t> takingOn_;
    std::vector<xcb_window_t> movesAsked_;
};

}  // namespace tallyfin
