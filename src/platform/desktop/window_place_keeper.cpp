#include "platform/desktop/window_place_keeper.h"

#include <QEvent>

namespace tallyfin {

WindowPlaceKeeper::WindowPlaceKeeper(QWidget& window, Measure measure)
    : QObject(&window), window_(window), measure_(measure) {
    window_.installEventFilter(this);
}

void WindowPlaceKeeper::place(QRect place) {
    place_ = place;
    ask();
}

bool WindowPlaceKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        askedAgain_ = false;
    } else if (event->type() == QEvent::Move && !askedAgain_ && displaced()) {
        askedAgain_ = true;
        // Asked from within Qt's handling of the window manager's word on the place, the request
        // would count as granted already and never reach the window manager.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (displaced()) {
                    ask();
                }
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

bool WindowPlaceKeeper::displaced() const {
    if (!place_ || !window_.isVisible() || window_.size() != place_->size()) {
        return false;
    }
    const QPoint corner = measure_ == Measure::frame ? window_.pos() : window_.geometry().topLeft();
    return corner != place_->topLeft();
}

void WindowPlaceKeeper::ask() {
    if (measure_ == Measure::frame) {
        window_.move(place_->topLeft());
    } else {
        window_.setGeometry(*place_);
    }
}

}  // namespace tallyfin
