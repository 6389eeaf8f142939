/*
 * Checks UsageWindow's pace figures against a fixed clock: each row gives a window and the hourly
 * and daily percent of use expected at kNow, or absent where no pace should be shown. The elapsed
 * time is the window length less the time still to go. The time to go is taken from the reset
 * moment when that is in range, and otherwise from the service's seconds left. Pace is the used
 * share, held within 0 to 100, over that elapsed time. The elapsed time is held to at least a
 * minute for the hourly figure and an hour for the daily one. A second table checks elapsedShare,
 * the elapsed fraction of the window, under the same rules.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <optional>
#include <vector>

#include "usage/codex_usage.h"

namespace tallyfin {
namespace {

// A fixed clock reading in Unix seconds, so every reset moment below sits relative to it and no
// result depends on when the test runs.
constexpr double kNow = 1'700'000'000;
constexpr double kHour = 3600;
constexpr double kDay = 86400;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Converts Unix seconds to WallTime through duration_cast, which truncates to the clock's tick;
// the whole seconds used here convert exactly.
WallTime wallTime(double unixSeconds) {
    return WallTime{
        std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(unixSeconds))};
}

// One row: the window as the service tells it, and the expected hourly and daily pace in percent,
// absent where none should be shown.
struct PaceCase {
    const char* name;
    UsageWindow window;
    std::optional<double> hourly;
    std::optional<double> daily;
};

// The floors at work: thirty seconds into a window with 10 percent used is raised to a minute for
// 600 an hour, and to an hour for 240 a day. Ten minutes into a week with 12 percent used gives 12
// / (1/6 hour) = 72 an hour, but is still raised to an hour for the daily 288.
std::vector<PaceCase> paceCases() {
    const double tenHours = 10 * kHour;
    // Worked example for the first rows: 30 percent used with 4 of 10 hours left, so 6 hours have
    // elapsed; 30 / 6 gives 5 percent an hour, and 30 / 0.25 day gives 120 a day. With the reset
    // passed, the whole 10 hours count: 3 an hour, 72 a day.
    return {
        {"worked example, time left from the reset moment",
         {.usedPercent = 30, .limitWindowSeconds = tenHours, .resetAt = kNow + 4 * kHour},
         5,
         120},
        {"worked example, time left as counted by the service",
         {.usedPercent = 30, .limitWindowSeconds = tenHours, .resetAfterSeconds = 4 * kHour},
         5,
         120},
        {"reset moment wins over the seconds left",
         {.usedPercent = 30,
          .limitWindowSeconds = tenHours,
          .resetAfterSeconds = 9 * kHour,
          .resetAt = kNow + 4 * kHour},
         5,
         120},
        {"nothing elapsed",
         {.usedPercent = 30, .limitWindowSeconds = tenHours, .resetAfterSeconds = tenHours},
         std::nullopt,
         std::nullopt},
        {"more time left than the window holds",
         {.usedPercent = 30, .limitWindowSeconds = tenHours, .resetAt = kNow + tenHours + 1},
         std::nullopt,
         std::nullopt},
        {"reset moment passed counts the whole window",
         {.usedPercent = 30, .limitWindowSeconds = tenHours, .resetAt = kNow - 10},
         3,
         72},
        // The shortest window taken as told: a minute, the hourly floor, below the daily one.
        {"reset moment passed on a window of a minute",
         {.usedPercent = 30, .limitWindowSeconds = 60, .resetAt = kNow - 1},
         30 * 60,
         30 * 24},
        {"thirty seconds in",
         {.usedPercent = 10, .limitWindowSeconds = 5 * kHour, .resetAfterSeconds = 5 * kHour - 30},
         10 * 60,
         10 * 24},
        {"ten minutes into a week",
         {.usedPercent = 12, .limitWindowSeconds = 7 * kDay, .resetAfterSeconds = 7 * kDay - 600},
         72,
         12 * 24},
        {"use above 100 counts as 100",
         {.usedPercent = 150, .limitWindowSeconds = tenHours, .resetAfterSeconds = 4 * kHour},
         100.0 / 6,
         400},
        {"negative use counts as none",
         {.usedPercent = -5, .limitWindowSeconds = tenHours, .resetAfterSeconds = 4 * kHour},
         0,
         0},
        {"window length zero",
         {.usedPercent = 30, .limitWindowSeconds = 0, .resetAfterSeconds = -kHour},
         std::nullopt,
         std::nullopt},
        {"negative window length",
         {.usedPercent = 30, .limitWindowSeconds = -tenHours, .resetAt = kNow - kHour},
         std::nullopt,
         std::nullopt},
        {"use absent",
         {.limitWindowSeconds = tenHours, .resetAfterSeconds = 4 * kHour},
         std::nullopt,
         std::nullopt},
        {"window length absent",
         {.usedPercent = 30, .resetAfterSeconds = 4 * kHour},
         std::nullopt,
         std::nullopt},
        {"time left absent",
         {.usedPercent = 30, .limitWindowSeconds = tenHours},
         std::nullopt,
         std::nullopt},
        {"empty window", {}, std::nullopt, std::nullopt},
        {"use not a number counts as none",
         {.usedPercent = kNaN, .limitWindowSeconds = tenHours, .resetAfterSeconds = 4 * kHour},
         0,
         0},
        {"infinite use counts as 100",
         {.usedPercent = kInfinity, .limitWindowSeconds = tenHours, .resetAfterSeconds = 0},
         10,
         240},
        {"window length not a number",
         {.usedPercent = 30, .limitWindowSeconds = kNaN, .resetAfterSeconds = 4 * kHour},
         std::nullopt,
         std::nullopt},
        {"infinite window length",
         {.usedPercent = 30, .limitWindowSeconds = kInfinity, .resetAfterSeconds = 4 * kHour},
         std::nullopt,
         std::nullopt},
        // A reset moment no window could have counts as absent: the seconds left tell the pace.
        {"reset moment not a number",
         {.usedPercent = 30,
          .limitWindowSeconds = tenHours,
          .resetAfterSeconds = 4 * kHour,
          .resetAt = kNaN},
         5,
         120},
        {"seconds left not a number",
         {.usedPercent = 30, .limitWindowSeconds = tenHours, .resetAfterSeconds = kNaN},
         std::nullopt,
         std::nullopt},
        {"reset moment infinitely far",
         {.usedPercent = 30, .limitWindowSeconds = tenHours, .resetAt = kInfinity},
         std::nullopt,
         std::nullopt},
        {"reset moment infinitely past",
         {.usedPercent = 30, .limitWindowSeconds = tenHours, .resetAt = -kInfinity},
         std::nullopt,
         std::nullopt},
        {"reset moment more than twice the window ahead",
         {.usedPercent = 30,
          .limitWindowSeconds = tenHours,
          .resetAfterSeconds = 4 * kHour,
          .resetAt = kNow + 2 * tenHours + 1},
         5,
         120},
        {"window longer than a year",
         {.usedPercent = 30, .limitWindowSeconds = 1e308, .resetAfterSeconds = 4 * kHour},
         std::nullopt,
         std::nullopt},
    };
}

// Presence must match first; ASSERT_EQ leaves this helper on a mismatch, so *actual is never read
// when empty. EXPECT_DOUBLE_EQ allows a few ULPs, since 100.0 / 6 is not exact.
void expectPace(std::optional<double> actual, std::optional<double> expected) {
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (expected) {
        EXPECT_DOUBLE_EQ(*actual, *expected);
    }
}

// Both figures for each row, each under its own trace, so a failure names the row and which figure
// broke.
TEST(UsageWindowPaceTest, HourlyAndDailyPace) {
    const WallTime now = wallTime(kNow);
    for (const PaceCase& row : paceCases()) {
        SCOPED_TRACE(row.name);
        {
            SCOPED_TRACE("hourly");
            expectPace(row.window.hourlyPacePercent(now), row.hourly);
        }
        {
            SCOPED_TRACE("daily");
            expectPace(row.window.dailyPacePercent(now), row.daily);
        }
    }
}

// The share is elapsed time over window length: 6 of 10 hours gives 0.6, and 9 of 10 gives 0.9. A
// passed reset is held to 1, while a share of zero or less is absent, as is a reset before 1970.
// No used share is needed.
TEST(UsageWindowPaceTest, ElapsedShareOfTheWindow) {
    const double tenHours = 10 * kHour;
    const struct {
        const char* name;
        UsageWindow window;
        std::optional<double> share;
    } cases[] = {
        {"from the reset moment",
         {.limitWindowSeconds = tenHours, .resetAt = kNow + 4 * kHour},
         0.6},
        {"from the seconds left",
         {.limitWindowSeconds = tenHours, .resetAfterSeconds = kHour},
         0.9},
        {"reset moment wins",
         {.limitWindowSeconds = tenHours, .resetAfterSeconds = kHour, .resetAt = kNow + 4 * kHour},
         0.6},
        {"told without a used share",
         {.usedPercent = std::nullopt, .limitWindowSeconds = 5 * kHour, .resetAfterSeconds = 0},
         1},
        {"nothing elapsed", {.limitWindowSeconds = tenHours, .resetAfterSeconds = tenHours}, {}},
        {"more time left than the window holds",
         {.limitWindowSeconds = tenHours, .resetAt = kNow + tenHours + 1},
         {}},
        {"reset moment passed", {.limitWindowSeconds = tenHours, .resetAt = kNow - kDay}, 1},
        {"reset moment infinitely past",
         {.limitWindowSeconds = tenHours, .resetAt = -kInfinity},
         {}},
        {"reset moment before 1970", {.limitWindowSeconds = tenHours, .resetAt = -1}, {}},
        {"window length zero", {.limitWindowSeconds = 0, .resetAfterSeconds = -kHour}, {}},
        {"window length not a number", {.limitWindowSeconds = kNaN, .resetAfterSeconds = 0}, {}},
        {"time left not a number", {.limitWindowSeconds = tenHours, .resetAfterSeconds = kNaN}, {}},
        {"time left absent", {.limitWindowSeconds = tenHours}, {}},
        {"window length absent", {.resetAfterSeconds = kHour}, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The same presence-then-value comparison as for pace.
        expectPace(row.window.elapsedShare(wallTime(kNow)), row.share);
    }
}

}  // namespace
}  // namespace tallyfin
