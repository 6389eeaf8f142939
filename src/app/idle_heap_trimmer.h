#pragma once

#include <QObject>
#include <functional>

#include "platform/base/lifetime_guard.h"
#include "platform/base/main_queue.h"

namespace tallyfin {

// Hands the heap that a window's work freed back to the system once the app falls idle: at the
// turn after a top-level window was hidden (the splash gone, the panel closed). A long-lived
// menu-bar app otherwise keeps the peak of its busiest moment for the rest of the day. Watches
// the application object's events; main thread only.
class IdleHeapTrimmer final : public QObject {
public:
    // `trim` returns the freed memory; by default releaseFreeHeap().
    explicit IdleHeapTrimmer(MainQueue& queue, std::function<void()> trim = defaultTrim());

    [[nodiscard]] static std::function<void()> defaultTrim();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainQueue& queue_;
    std::function<void()> trim_;
    bool trimPending_ = false;
    LifetimeGuard lifetime_;
};

}  // namespace tallyfin
