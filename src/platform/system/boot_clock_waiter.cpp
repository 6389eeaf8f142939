/*
 * Waits for a duration on a CLOCK_BOOTTIME timerfd while polling an eventfd that a stop callback
 * writes to. It returns true when the time has passed and false on a stop request. If a descriptor
 * cannot be made, the timer cannot be armed, or poll fails other than by interruption, it falls
 * back to a steady-clock condition wait that also honours the stop token.
 */
#include "platform/system/boot_clock_waiter.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "platform/base/unique_fd.h"

namespace tallyfin {

namespace {

bool armed(const UniqueFd& timer, std::chrono::milliseconds duration) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration);
    itimerspec setting{};
    setting.it_value.tv_sec = static_cast<time_t>(seconds.count());
    // This is the remainder below one second in nanoseconds: 1500 ms arms 1 s and 500000000 ns. An
    // all-zero it_value would disarm the timer, which is why wait() returns early for durations
    // that are not positive.
    setting.it_value.tv_nsec =
        static_cast<long>(std::chrono::nanoseconds(duration - seconds).count());
    return timerfd_settime(timer.get(), 0, &setting, nullptr) == 0;
}

// Without descriptors the wait still ends on a stop request, measured on the steady clock.
bool waitOnSteadyClock(std::chrono::milliseconds duration, std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    // The predicate never holds, so only the timeout or a stop request ends this wait.
    wake.wait_for(lock, stop, duration, [] { return false; });
    return !stop.stop_requested();
}

}  // namespace

bool BootClockWaiter::wait(std::chrono::milliseconds duration, std::stop_token stop) {
    if (stop.stop_requested()) {
        return false;
    }
    if (duration <= std::chrono::milliseconds::zero()) {
        return true;
    }
    const UniqueFd timer(timerfd_create(CLOCK_BOOTTIME, TFD_CLOEXEC));
    const UniqueFd stopEvent(eventfd(0, EFD_CLOEXEC));
    if (!timer.valid() || !stopEvent.valid() || !armed(timer, duration)) {
        return waitOnSteadyClock(duration, std::move(stop));
    }
    // If the stop was requested before this registration, the callback runs at once, and the
    // eventfd is already readable at the first poll.
    const std::stop_callback onStop(stop, [&stopEvent] {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = write(stopEvent.get(), &one, sizeof one);
    });
    std::array<pollfd, 2> watched{pollfd{timer.get(), POLLIN, 0},
                                  pollfd{stopEvent.get(), POLLIN, 0}};
    while (true) {
        if (poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return waitOnSteadyClock(duration, std::move(stop));
        }
        // Stop is checked before the timer, so when both turn readable together the wait reports a
        // stop.
        if (watched[1].revents != 0) {
            return false;
        }
        if (watched[0].revents != 0) {
            return true;
        }
    }
}

}  // namespace tallyfin
