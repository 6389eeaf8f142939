#include "platform/system/boot_clock_waiter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <latch>
#include <stop_token>
#include <thread>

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
    for (const auto duration : {-1ms, 0ms, 1ms}) {
        SCOPED_TRACE(duration.count());
        EXPECT_TRUE(waiter.wait(duration, {}));
    }
}

TEST(BootClockWaiterTest, StopFromAnotherThreadEndsALongWait) {
    BootClockWaiter waiter;
    bool completed = true;
    std::latch started(1);
    std::jthread waiting([&](const std::stop_token& stop) {
        started.count_down();
        completed = waiter.wait(1h, stop);
    });
    started.wait();
    waiting.request_stop();
    waiting.join();
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace tallyfin
