#include "platform/desktop/qt_main_queue.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QMetaObject>
#include <QObject>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace tallyfin {
namespace {

timespec toTimespec(std::chrono::nanoseconds time) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time);
    timespec moment{};
    moment.tv_sec = static_cast<time_t>(seconds.count());
    moment.tv_nsec = static_cast<long>((time - seconds).count());
    return moment;
}

}  // namespace

// CLOCK_BOOTTIME keeps counting through a suspend; kernels without it for timerfd get the
// monotonic clock, which only delays waits that span a suspend.
QtMainQueue::TimerFd QtMainQueue::openTimerFd() {
    for (const clockid_t clock : {CLOCK_BOOTTIME, CLOCK_MONOTONIC}) {
        const int fd = timerfd_create(clock, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd >= 0) {
            return {clock, fd};
        }
    }
    throw std::system_error(errno, std::generic_category(), "timerfd_create");
}

QtMainQueue::QtMainQueue() : context_(std::make_unique<QObject>()), timer_(openTimerFd()) {
    notifier_ = std::make_unique<QSocketNotifier>(timer_.fd, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, context_.get(), [this] {
        std::uint64_t expirations = 0;
        while (::read(timer_.fd, &expirations, sizeof expirations) > 0) {
        }
        runDueTimers();
    });
}

QtMainQueue::~QtMainQueue() {
    notifier_.reset();
    ::close(timer_.fd);
}

void QtMainQueue::post(Job job) {
    QMetaObject::invokeMethod(context_.get(), std::move(job), Qt::QueuedConnection);
}

TimerId QtMainQueue::postAfter(std::chrono::nanoseconds delay, Job job) {
    const TimerId id = nextId_++;
    const Deadline deadline = clockNow() + std::max(delay, std::chrono::nanoseconds{0});
    timers_.emplace(std::pair{deadline, id}, std::move(job));
    deadlines_.emplace(id, deadline);
    armForEarliest();
    return id;
}

void QtMainQueue::cancelTimer(TimerId id) {
    const auto found = deadlines_.find(id);
    if (found == deadlines_.end()) {
        return;
    }
    timers_.erase(std::pair{found->second, id});
    deadlines_.erase(found);
    armForEarliest();
}

std::chrono::nanoseconds QtMainQueue::bootTime() const {
    return clockNow();
}

QtMainQueue::Deadline QtMainQueue::clockNow() const {
    timespec moment{};
    ::clock_gettime(timer_.clock, &moment);
    return std::chrono::seconds{moment.tv_sec} + std::chrono::nanoseconds{moment.tv_nsec};
}

void QtMainQueue::runDueTimers() {
    const Deadline now = clockNow();
    // Only jobs due before this pass began run now, so a job that re-arms itself with no
    // delay cannot keep the loop from other events.
    while (!timers_.empty() && timers_.begin()->first.first <= now) {
        auto node = timers_.extract(timers_.begin());
        deadlines_.erase(node.key().second);
        node.mapped()();
    }
    armForEarliest();
}

void QtMainQueue::armForEarliest() {
    // An all-zero time would disarm the timer instead of arming it.
    itimerspec setting{};
    if (!timers_.empty()) {
        setting.it_value = toTimespec(timers_.begin()->first.first);
        if (setting.it_value.tv_sec == 0 && setting.it_value.tv_nsec == 0) {
            setting.it_value.tv_nsec = 1;
        }
    }
    ::timerfd_settime(timer_.fd, TFD_TIMER_ABSTIME, &setting, nullptr);
}

}  // namespace tallyfin
