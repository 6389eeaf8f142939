#include "platform/desktop/x11_focus_watch.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

namespace tallyfin {

X11FocusWatch::X11FocusWatch(QWidget& window) : QObject(&window), window_(window) {
    // Not the X11 native interface: the offscreen platform offers it too, beside an X server.
    onX11_ = QGuiApplication::platformName() == QLatin1String("xcb");
    if (onX11_) {
        window_.installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

X11FocusWatch::~X11FocusWatch() {
    if (onX11_) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool X11FocusWatch::focusLeft() const {
    return !onX11_ || focusLeft_;
}

// Each showing of the window may bring a native window of its own.
bool X11FocusWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Show) {
        focusLeft_ = false;
    }
    return false;
}

// Seen before Qt handles the event. As Qt does, a focus change that only follows the pointer is
// none.
bool X11FocusWatch::nativeEventFilter(const QByteArray& eventType, void* message,
                                      qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const std::uint8_t type = event->response_type & 0x7f;
    if (type != XCB_FOCUS_IN && type != XCB_FOCUS_OUT) {
        return false;
    }
    // FocusIn and FocusOut share one layout.
    const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
    const WId current = window_.internalWinId();
    if (current == 0 || focus->event != current || focus->detail == XCB_NOTIFY_DETAIL_POINTER) {
        return false;
    }
    focusLeft_ = type == XCB_FOCUS_OUT;
    return false;
}

}  // namespace tallyfin
