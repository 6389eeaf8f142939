#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace tallyfin {

using Job = std::function<void()>;

// Identifies a delayed job so that it can be withdrawn before it runs.
using TimerId = std::uint64_t;

// The main thread's job queue. Jobs run on the main thread, after the work in progress has
// returned to the event loop, in submission order. post() may be called from any thread;
// everything else belongs to the main thread.
class MainQueue {
public:
    virtual ~MainQueue() = default;

    // Runs `job` at the next turn of the main loop.
    virtual void post(Job job) = 0;

    // Runs `job` once `delay` has passed on the boot clock (CLOCK_BOOTTIME), which keeps counting
    // while the computer is suspended, so a wait that spans a suspend ends on resume.
    virtual TimerId postAfter(std::chrono::nanoseconds delay, Job job) = 0;

    // Withdraws a delayed job that has not run yet; does nothing otherwise.
    virtual void cancelTimer(TimerId id) = 0;

    // The boot clock that delayed jobs wait on: time since some fixed point, counting through
    // suspends and never set, forwards or back, as the wall clock may be. For how long ago
    // something happened.
    [[nodiscard]] virtual std::chrono::nanoseconds bootTime() const = 0;
};

}  // namespace tallyfin
