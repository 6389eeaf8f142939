#include "platform/desktop/window_place_keeper.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <algorithm>

namespace tallyfin {

WindowPlaceKeeper::WindowPlaceKeeper(QWidget& window, Measure measure)
    : QObject(&window), window_(window), measure_(measure) {
    window_.installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowPlaceKeeper::~WindowPlaceKeeper() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

void WindowPlaceKeeper::place(QRect place) {
    place_ = place;
    if (std::find(askedSizes_.begin(), askedSizes_.end(), place.size()) == askedSizes_.end()) {
        askedSizes_.push_back(place.size());
    }
    ask();
}

bool WindowPlaceKeeper::sizedByWindowManager() const {
    const QSize size = reported().size();
    return std::find(askedSizes_.begin(), askedSizes_.end(), size) == askedSizes_.end();
}

bool WindowPlaceKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        askedAgain_ = false;
    } else if (event->type() == QEvent::Move) {
        askAgainLater();
    }
    return QObject::eventFilter(watched, event);
}

// Qt tells the widget nothing of a window manager's answer that repeats the size Qt heard last,
// though it may answer a request for another; the filter hears it before Qt does.
bool WindowPlaceKeeper::nativeEventFilter(const QByteArray& eventType, void* message,
                                          qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY &&
        reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window ==
            window_.internalWinId()) {
        askAgainLater();
    }
    return false;
}

// Asked from within Qt's handling of the window manager's word on the place, the request would
// count as granted already and never reach the window manager; later, Qt has heard the word.
void WindowPlaceKeeper::askAgainLater() {
    if (askedAgain_) {
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!askedAgain_ && displaced()) {
                askedAgain_ = true;
                ask();
            }
        },
        Qt::QueuedConnection);
}

QRect WindowPlaceKeeper::reported() const {
    const QWindow* handle = window_.windowHandle();
    return handle != nullptr ? handle->geometry() : window_.geometry();
}

bool WindowPlaceKeeper::displaced() const {
    if (!place_ || !window_.isVisible() || sizedByWindowManager()) {
        return false;
    }
    if (measure_ == Measure::frame) {
        return window_.pos() != place_->topLeft();
    }
    return reported() != *place_;
}

void WindowPlaceKeeper::ask() {
    if (measure_ == Measure::frame) {
        window_.move(place_->topLeft());
        return;
    }
    // The widget asks only for what it believes has changed, and one that believes in a size the
    // window manager never gave would ask for the place alone. Asked first, the window has the
    // whole place asked for, and the widget finds nothing left to ask.
    if (QWindow* handle = window_.windowHandle()) {
        handle->setGeometry(*place_);
    }
    window_.setGeometry(*place_);
}

}  // namespace tallyfin
