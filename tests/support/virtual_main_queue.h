#pragma once

// The main thread of a test, on clocks the test moves by hand.
//
// Hand the queue to the code under test as its MainQueue (and, where wanted, as its WallClock),
// then drive time from the test:
//   queue.runUntilIdle();        // one turn of the main loop: whatever is due now runs
//   queue.advance(300s);         // both clocks move; every job that falls due runs at its time
//   queue.suspend(10min);        // the computer sleeps: clocks jump, nothing runs, then due jobs
//   queue.setWallTime(t);        // the user sets the wall clock (also backwards); no job runs
// Jobs run in time order and, at equal times, in submission order, so work posted while a job
// runs comes before any later timer. Nothing ever sleeps for real. post() may be called from a
// worker thread; everything else belongs to the test's thread.

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <utility>

#include "platform/base/main_queue.h"
#include "platform/base/wall_clock.h"

namespace tallyfin {

class VirtualMainQueue final : public MainQueue, public WallClock {
public:
    using BootTime = std::chrono::nanoseconds;

    // An arbitrary fixed start: 2026-03-02 09:00:00 UTC.
    static constexpr WallTime defaultWallStart = WallTime{std::chrono::seconds{1'772'442'000}};

    explicit VirtualMainQueue(WallTime wallStart = defaultWallStart);

    void post(Job job) override;
    TimerId postAfter(std::chrono::nanoseconds delay, Job job) override;
    void cancelTimer(TimerId id) override;

    [[nodiscard]] WallTime now() const override;
    // Time on the boot clock since the queue was made.
    [[nodiscard]] BootTime bootTime() const override;

    // Runs every job that is due at the current time, including those they post.
    void runUntilIdle();
    // Moves both clocks forward by `duration`, running each job as its time comes.
    void advance(std::chrono::nanoseconds duration);
    // Moves both clocks forward by `duration` at once, then runs what has fallen due.
    void suspend(std::chrono::nanoseconds duration);
    void setWallTime(WallTime time);

    // Jobs waiting to run, due or not.
    [[nodiscard]] std::size_t pendingJobs() const;

private:
    using Key = std::pair<BootTime, TimerId>;

    // Runs the earliest job due at or before `until`, moving the clocks to its time.
    bool runNextDue(BootTime until);
    void moveClocksTo(BootTime time);

    mutable std::mutex mutex_;
    std::map<Key, Job> jobs_;
    std::map<TimerId, BootTime> deadlines_;
    TimerId nextId_ = 1;
    BootTime bootTime_{0};
    WallTime wallTime_;
};

}  // namespace tallyfin
