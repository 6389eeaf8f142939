/*
 * Trims the heap once after top-level windows hide, by posting the trim to the main queue.
 */
#include "app/idle_heap_trimmer.h"

#include <QEvent>
#include <QWidget>
#include <utility>

#include "platform/system/heap_release.h"

namespace tallyfin {

IdleHeapTrimmer::IdleHeapTrimmer(MainQueue& queue, std::function<void()> trim)
    : queue_(queue), trim_(std::move(trim)) {}

std::function<void()> IdleHeapTrimmer::defaultTrim() {
    return releaseFreeHeap;
}

bool IdleHeapTrimmer::eventFilter(QObject* watched, QEvent* event) {
    // `trimPending_` folds several hides in one turn into a single trim.
    if (event->type() == QEvent::Hide && !trimPending_) {
        if (const auto* widget = qobject_cast<const QWidget*>(watched);
            widget != nullptr && widget->isWindow()) {
            // Posted, so that what the hiding code releases right after hide() goes back too.
            trimPending_ = true;
            // The posted call is wrapped by the trimmer's lifetime guard.
            queue_.post(lifetime_.guard([this] {
                trimPending_ = false;
                trim_();
            }));
        }
    }
    // Always defers to the base filter, so that no event is consumed here.
    return QObject::eventFilter(watched, event);
}

}  // namespace tallyfin
