/*
 * Tests BootClockWaiter::wait, which returns true once the duration has passed and false when its
 * stop token ends the wait, even if the stop was requested before the call.
 */
#include "platform/system/boot_clock_waiter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <stop_token>
#include <thread>

#include "blocked_thread.h"

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

TEST(BootClockWaiterTest, EndsAtOnceWhenAlreadyStopped) {
    BootClockWaiter waiter;
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(waiter.wait(1h, stop.get_token()));
}

TEST(BootClockWaiterTest, ReturnsTrueOnceTheTimerFires) {
    BootClockWaiter waiter;
    // Zero and negative durations return true at once; they do not wait or fail.
    for (const auto duration : {-1ms, 0ms, 1ms}) {
        SCOPED_TRACE(duration.count());
        EXPECT_TRUE(waiter.wait(duration, {}));
    }
}

TEST(BootClockWaiterTest, StopFromAnotherThreadEndsALongWait) {
    BootClockWaiter waiter;
    // Starts as true, so that only wait's own false result can make the final check pass.
    std::atomic<bool> completed = true;
    std::atomic<pid_t> waitingThread = 0;
    std::latch started(1);
    // jthread passes its own stop token as the lambda's first argument, and request_stop below
    // signals that token.
    std::jthread waiting([&](const std::stop_token& stop) {
        waitingThread = gettid();
        started.count_down();
        completed = waiter.wait(1h, stop);
    });
    started.wait();
    // A stop that came before the wait began would end it without its ever blocking.
    ASSERT_TRUE(waitUntilBlockedInPoll(waitingThread));
    // The stop is requested only once the thread is blocked in poll, so the test shows a wait that
    // is already running being ended.
    waiting.request_stop();
    waiting.join();
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace tallyfin
