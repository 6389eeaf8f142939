/*
 * Checks MainTask, a body run on a main queue with a sleep that can end early, against
 * VirtualMainQueue, whose clocks let each test move time without waiting. Each test starts a task,
 * drives the queue by advancing it, suspending it or running it until idle, and reads the boot
 * clock at the moment the sleep's continuation runs.
 */
#include "platform/base/main_task.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

#include "virtual_main_queue.h"

namespace tallyfin {
namespace {

using namespace std::chrono_literals;
using BootTime = VirtualMainQueue::BootTime;

struct SleepCase {
    const char* name;
    std::optional<BootTime> cancelAt;
    std::optional<BootTime> suspendAt;
    std::chrono::minutes suspendFor;
    BootTime expectedWake;
    bool expectedCancelled;
};

TEST(MainTask, SleepEndsAtItsDeadlineOnCancellationOrOnResume) {
    // Suspended time counts on the boot clock, and a deadline inside a suspension fires at resume:
    // 100 s plus 10 min is 700 s, past the 300 s deadline, whereas a suspension ending at 130 s
    // leaves the wake at 300 s. Cancelling at 120 s wakes the sleep then, with the task already
    // cancelled.
    const SleepCase cases[] = {
        {"sleep runs its course", std::nullopt, std::nullopt, 0min, 300s, false},
        {"cancelled midway", 120s, std::nullopt, 0min, 120s, true},
        {"suspend spans the deadline: wakes on resume", std::nullopt, 100s, 10min, 700s, false},
        {"suspend ends before the deadline", std::nullopt, 10s, 2min, 300s, false},
    };
    for (const SleepCase& sleepCase : cases) {
        SCOPED_TRACE(sleepCase.name);
        VirtualMainQueue queue;
        std::optional<BootTime> wokeAt;
        bool cancelledAtWake = false;
        const auto task = MainTask::start(queue, [&](MainTask& self) {
            self.sleep(300s, [&] {
                wokeAt = queue.bootTime();
                cancelledAtWake = self.isCancelled();
            });
        });
        if (sleepCase.cancelAt) {
            queue.advance(*sleepCase.cancelAt);
            task->cancel();
        }
        if (sleepCase.suspendAt) {
            queue.advance(*sleepCase.suspendAt);
            queue.suspend(sleepCase.suspendFor);
        }
        // Brings the boot clock to one hour whatever was advanced before, far past every expected
        // wake, so a sleep that never ended shows as no wake.
        queue.advance(1h - queue.bootTime());

        EXPECT_EQ(wokeAt, sleepCase.expectedWake);
        EXPECT_EQ(cancelledAtWake, sleepCase.expectedCancelled);
        // Nothing may stay queued after the wake, even when cancellation ended the sleep early.
        EXPECT_EQ(queue.pendingJobs(), 0u);
    }
}

TEST(MainTask, BodyRunsAtTheNextTurnNotDuringStart) {
    VirtualMainQueue queue;
    bool ran = false;

    const auto task = MainTask::start(queue, [&](MainTask&) { ran = true; });
    EXPECT_FALSE(ran);
    queue.runUntilIdle();

    EXPECT_TRUE(ran);
}

TEST(MainTask, SleepAfterCancellationEndsAtTheNextTurn) {
    VirtualMainQueue queue;
    std::vector<bool> wakes;
    const auto task = MainTask::start(queue, [&](MainTask& self) {
        self.cancel();
        self.sleep(300s, [&] { wakes.push_back(self.isCancelled()); });
    });

    queue.runUntilIdle();

    EXPECT_EQ(wakes, std::vector<bool>{true});
    // The sleep on an already cancelled task ends without the clock moving at all.
    EXPECT_EQ(queue.bootTime(), 0s);
}

}  // namespace
}  // namespace tallyfin
