/*
 * Pins down the VirtualMainQueue test double that the task tests run on. Posted jobs run before
 * any timer, timers run in deadline order with ties in the order they were set, and cancelled
 * timers never run. Timers follow the boot clock, so setting the wall clock back leaves them where
 * they were.
 */
#include "virtual_main_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

// The test double itself: later tests rely on its order of jobs and its two clocks.
TEST(VirtualMainQueue, RunsJobsInTimeOrderWithPostedWorkBeforeLaterTimers) {
    VirtualMainQueue queue;
    const WallTime start = queue.now();
    std::vector<std::string> log;
    const auto note = [&](std::string name) {
        return [&log, &queue, start, name] {
            log.push_back(
                name + "@" +
                std::to_string(
                    std::chrono::duration_cast<std::chrono::seconds>(queue.now() - start).count()));
        };
    };
    queue.postAfter(20s, note("late"));
    const TimerId withdrawn = queue.postAfter(5s, note("withdrawn"));
    // Work posted from a timer runs at that timer's time before the clock moves on, and the timer
    // it sets for 10 s later ties with late at 20 s and runs after it, having been set later.
    queue.postAfter(10s, [&, note] {
        note("timer")();
        queue.post(note("posted by timer"));
        queue.postAfter(10s, note("same time as late"));
    });
    queue.post(note("first"));
    queue.post(note("second"));
    queue.cancelTimer(withdrawn);

    queue.advance(30s);

    EXPECT_EQ(log,
              (std::vector<std::string>{"first@0", "second@0", "timer@10", "posted by timer@10",
                                        "late@20", "same time as late@20"}));
    // Advancing leaves the boot clock at the full 30 s, though the last job ran at 20.
    EXPECT_EQ(queue.bootTime(), 30s);
    EXPECT_EQ(queue.now(), start + 30s);
}

TEST(VirtualMainQueue, WallClockCanBeSetBackWithoutMovingTheBootClock) {
    VirtualMainQueue queue;
    const WallTime start = queue.now();
    bool ran = false;
    queue.postAfter(60s, [&] { ran = true; });

    // The wall clock goes back an hour while the boot clock stays put, and runUntilIdle moves
    // neither, so the 60 s timer stays pending; the 2-minute suspension then moves both clocks and
    // runs it.
    queue.setWallTime(start - 1h);
    queue.runUntilIdle();

    EXPECT_FALSE(ran);
    EXPECT_EQ(queue.now(), start - 1h);
    queue.suspend(2min);
    EXPECT_TRUE(ran);
    EXPECT_EQ(queue.now(), start - 1h + 2min);
}

}  // namespace
}  // namespace tallyfin
