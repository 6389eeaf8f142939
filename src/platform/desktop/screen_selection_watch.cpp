#include "platform/desktop/screen_selection_watch.h"

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <string>

namespace tallyfin {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The screen the display name points at, as Qt opened it.
int screenNumber() {
    int screen = 0;
    char* host = nullptr;
    int display = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen) == 0) {
        return 0;
    }
    std::free(host);
    return screen;
}

xcb_screen_t* screenAt(xcb_connection_t* connection, int number) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int index = 0; screens.rem > 0; ++index, xcb_screen_next(&screens)) {
        if (index == number) {
            return screens.data;
        }
    }
    return nullptr;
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
    if (screen == nullptr || xfixes == nullptr || xfixes->present == 0) {
        return;
    }
    ReplyPointer<xcb_xfixes_query_version_reply_t> version(xcb_xfixes_query_version_reply(
        connection,
        xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
        nullptr));
    const std::string name = prefix.toStdString() + std::to_string(number);
    ReplyPointer<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr));
    if (!version || !atom) {
        return;
    }
    selection_ = atom->atom;
    selectionNotify_ = static_cast<std::uint8_t>(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
    xcb_xfixes_select_selection_input(connection, screen->root, selection_,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(connection);
    watching_ = true;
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
    if ((event->response_type & 0x7F) != selectionNotify_) {
        return false;
    }
    const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
    if (notify->selection != selection_ || notify->owner == owner_) {
        return false;
    }
    owner_ = notify->owner;
    QMetaObject::invokeMethod(
        this, [this, owner = owner_] { changed_(owner); }, Qt::QueuedConnection);
    return false;
}

std::uint32_t ScreenSelectionWatch::currentOwner() const {
    xcb_connection_t* connection = x11Connection();
    ReplyPointer<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection_), nullptr));
    return owner ? owner->owner : XCB_NONE;
}

}  // namespace tallyfin
