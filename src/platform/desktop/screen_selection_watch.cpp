/*
 * Follows the owner of one X selection through XFixes. The constructor finds the screen from the
 * display name and interns the prefix plus the screen number as an atom. It then asks the server
 * for owner-change, window-destroy and client-close notices on the root window, reads the current
 * owner and installs a native event filter. The filter picks out selection-notify events for that
 * atom, records each new owner at once and passes it to the callback through a queued call. If any
 * setup step fails, watching stays false and no filter is installed.
 */
#include "platform/desktop/screen_selection_watch.h"

#include <xcb/xfixes.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/desktop/xcb_access.h"

namespace tallyfin {
namespace {

// The screen the display name points at, as Qt opened it.
int screenNumber() {
    int screen = 0;
    char* host = nullptr;
    int display = 0;
    // A null name makes xcb read DISPLAY; if that cannot be parsed, screen 0 is used.
    if (xcb_parse_display(nullptr, &host, &display, &screen) == 0) {
        return 0;
    }
    // The host string is allocated by xcb and only the screen number is kept.
    std::free(host);
    return screen;
}

}  // namespace

ScreenSelectionWatch::ScreenSelectionWatch(const QByteArray& prefix,
                                           std::function<void(std::uint32_t)> changed)
    : changed_(std::move(changed)) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    const int number = screenNumber();
    xcb_screen_t* screen = screenAt(connection, number);
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    // A missing or non-present entry means the server has no XFixes extension.
    if (screen == nullptr || xfixes == nullptr || xfixes->present == 0) {
        return;
    }
    // XFixes needs its version negotiated before other requests; a failed reply ends setup below.
    XcbReply<xcb_xfixes_query_version_reply_t> version(xcb_xfixes_query_version_reply(
        connection,
        xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
        nullptr));
    // For example, the prefix _NET_WM_CM_S on screen 0 gives _NET_WM_CM_S0.
    const std::string name = prefix.toStdString() + std::to_string(number);
    const xcb_atom_t atom = internAtom(connection, name);
    if (!version || atom == XCB_ATOM_NONE) {
        return;
    }
    selection_ = atom;
    // XFixes event codes start at the extension's first event, and selection notify is an offset
    // from it.
    selectionNotify_ = static_cast<std::uint8_t>(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
    xcb_xfixes_select_selection_input(connection, screen->root, selection_,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(connection);
    watching_ = true;
    // Read only after selection_ is set and the notices are selected, so a change between the two
    // still arrives as an event.
    owner_ = currentOwner();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

ScreenSelectionWatch::~ScreenSelectionWatch() {
    if (watching_) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

// Qt sees every event after this filter, which never swallows one.
bool ScreenSelectionWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client; masking it matches those as well.
    if ((event->response_type & 0x7F) != selectionNotify_) {
        return false;
    }
    const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
    // A notice naming the owner already recorded is dropped, so the callback hears only real
    // changes.
    if (notify->selection != selection_ || notify->owner == owner_) {
        return false;
    }
    owner_ = notify->owner;
    // The owner is captured by value, so the callback runs after this event and sees the owner it
    // reported, even if later events move owner_ on.
    QMetaObject::invokeMethod(
        this, [this, owner = owner_] { changed_(owner); }, Qt::QueuedConnection);
    return false;
}

std::uint32_t ScreenSelectionWatch::currentOwner() const {
    xcb_connection_t* connection = x11Connection();
    XcbReply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection_), nullptr));
    // A failed reply counts as no owner.
    return owner ? owner->owner : XCB_NONE;
}

}  // namespace tallyfin
