#pragma once

#include <chrono>
#include <ctime>
#include <map>
#include <memory>
#include <utility>

#include "platform/base/main_queue.h"

class QObject;
class QSocketNotifier;

namespace tallyfin {

// The main queue over the Qt event loop. Delayed jobs wait on one timerfd on the boot clock,
// armed for the earliest deadline, so the process wakes only when a job is due and a wait that
// spans a suspend ends on resume. Construct on the main thread once the application object
// exists.
class QtMainQueue final : public MainQueue {
public:
    QtMainQueue();
    QtMainQueue(const QtMainQueue&) = delete;
    QtMainQueue& operator=(const QtMainQueue&) = delete;
    ~QtMainQueue() override;

    void post(Job job) override;
    TimerId postAfter(std::chrono::nanoseconds delay, Job job) override;
    void cancelTimer(TimerId id) override;
    [[nodiscard]] std::chrono::nanoseconds bootTime() const override;

private:
    using Deadline = std::chrono::nanoseconds;

    [[nodiscard]] Deadline clockNow() const;
    void runDueTimers();
    void armForEarliest();

    struct TimerFd {
        clockid_t clock;
        int fd;
    };
    static TimerFd openTimerFd();

    std::unique_ptr<QObject> context_;
    TimerFd timer_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::map<std::pair<Deadline, TimerId>, Job> timers_;
    std::map<TimerId, Deadline> deadlines_;
    TimerId nextId_ = 1;
};

}  // namespace tallyfin
