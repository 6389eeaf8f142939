/*
 * Checks runOutForecast, which projects from the pace used so far whether a window's allowance
 * runs out before its reset, and firstRunOutForecast, which picks the allowance to name. An absent
 * forecast means no pace could be worked out. A forecast with an empty runsOutIn means the
 * allowance lasts until the reset, and a value is the number of seconds from now until it runs
 * out. Each window's elapsed time is its length minus the time left, taken from the reset moment
 * or from the seconds left.
 */
#include "state/run_out_forecast.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "virtual_main_queue.h"

namespace tallyfin {
namespace {

constexpr WallTime now = VirtualMainQueue::defaultWallStart;
constexpr double hour = 3600;
constexpr double day = 86'400;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A window of `length` seconds that resets `resetIn` seconds from now, at the reset moment.
UsageWindow windowOf(std::optional<double> used, double length, double resetIn) {
    // The time left comes from the reset moment, as now + resetIn in Unix seconds; the
    // seconds-left field stays empty.
    return {used, length, std::nullopt, unixSeconds(now) + resetIn};
}

TEST(RunOutForecastTest, RunsOutWhenThePaceSoFarUsesUpTheRestBeforeTheReset) {
    // A forecast that lasts until the reset.
    const RunOutForecast lasts{};
    // No forecast at all.
    const std::optional<RunOutForecast> none;
    const struct {
        const char* name;
        UsageWindow window;
        std::optional<RunOutForecast> forecast;
    } cases[] = {
        // Half used in half the window: exactly 100 % at the reset.
        {"lasts exactly until the reset", windowOf(50, 10 * hour, 5 * hour), lasts},
        {"just over", windowOf(50.5, 10 * hour, 5 * hour), RunOutForecast{49.5 * 5 * hour / 50.5}},
        {"three days into a week at 20 % a day", windowOf(60, 7 * day, 4 * day),
         RunOutForecast{2 * day}},
        {"nothing used", windowOf(0, 5 * hour, hour), lasts},
        {"negative use counts as none", windowOf(-5, 5 * hour, hour), lasts},
        {"use not a number counts as none", windowOf(nan, 5 * hour, hour), lasts},
        {"all used", windowOf(100, 5 * hour, hour), RunOutForecast{0}},
        {"more than all used", windowOf(130, 5 * hour, hour), RunOutForecast{0}},
        // Ten minutes in, the time elapsed counts as an hour: 30 % an hour, not 180 %.
        {"just begun", windowOf(30, 5 * hour, 5 * hour - 600), RunOutForecast{70 * hour / 30}},
        {"just begun, slowly", windowOf(10, 5 * hour, 5 * hour - 600), lasts},
        {"reset moment passed", windowOf(99, 5 * hour, -60), lasts},
        {"reset moment passed, all used", windowOf(100, 5 * hour, -60), lasts},
        {"seconds left as the service counted them",
         UsageWindow{50.5, 10 * hour, 5 * hour, std::nullopt},
         RunOutForecast{49.5 * 5 * hour / 50.5}},
        {"use unknown", windowOf(std::nullopt, 5 * hour, hour), none},
        {"nothing elapsed", windowOf(50, 5 * hour, 5 * hour), none},
        {"no window length", UsageWindow{50, std::nullopt, hour, std::nullopt}, none},
        {"no time left", UsageWindow{50, 5 * hour, std::nullopt, std::nullopt}, none},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const std::optional<RunOutForecast> forecast = runOutForecast(row.window, now);
        // First the presence of a forecast is compared, then the presence of a run-out time, then
        // its value to within a microsecond.
        ASSERT_EQ(forecast.has_value(), row.forecast.has_value());
        if (!forecast) {
            continue;
        }
        ASSERT_EQ(forecast->runsOutIn.has_value(), row.forecast->runsOutIn.has_value());
        if (forecast->runsOutIn) {
            EXPECT_NEAR(*forecast->runsOutIn, *row.forecast->runsOutIn, 1e-6);
        }
    }
}

// The tooltip names one allowance: the one that runs out first, else the weekly one.
TEST(RunOutForecastTest, FirstRunOutNamesTheAllowanceThatRunsOutFirst) {
    using enum AllowanceWindow;
    // 5-hour windows two hours in with three hours to go; weekly ones three days in.
    const auto fiveHours = [](double used) { return windowOf(used, 5 * hour, 3 * hour); };
    // Three days used of seven, with four days to go.
    const auto week = [](double used) { return windowOf(used, 7 * day, 4 * day); };
    const auto usageOf = [](std::optional<UsageWindow> primary,
                            std::optional<UsageWindow> secondary) {
        // Primary is the 5-hour window and secondary the weekly one; limitReached is false.
        return CodexUsage{RateLimit{true, false, primary, secondary}, std::nullopt};
    };
    const struct {
        const char* name;
        std::optional<CodexUsage> usage;
        std::optional<AllowanceForecast> first;
    } cases[] = {
        {"no record", std::nullopt, std::nullopt},
        {"no rate limit", CodexUsage{}, std::nullopt},
        {"both last: the weekly one", usageOf(fiveHours(10), week(10)),
         AllowanceForecast{weekly, {}}},
        // 92 % in two hours leaves 8 % for 10 minutes, three hours before the reset.
        {"a calm week, a spent 5-hour allowance", usageOf(fiveHours(92), week(10)),
         AllowanceForecast{fiveHour, {8 * 2 * hour / 92}}},
        {"the week runs out, the 5-hour allowance lasts", usageOf(fiveHours(10), week(60)),
         AllowanceForecast{weekly, {2 * day}}},
        {"both run out, the 5-hour one first", usageOf(fiveHours(92), week(60)),
         AllowanceForecast{fiveHour, {8 * 2 * hour / 92}}},
        {"both run out, the week first", usageOf(fiveHours(50), windowOf(99, 7 * day, 4 * day)),
         AllowanceForecast{weekly, {3 * day / 99}}},
        {"both spent: the 5-hour one", usageOf(fiveHours(100), week(100)),
         AllowanceForecast{fiveHour, {0}}},
        {"no weekly window", usageOf(fiveHours(10), std::nullopt), AllowanceForecast{fiveHour, {}}},
        {"no 5-hour window", usageOf(std::nullopt, week(10)), AllowanceForecast{weekly, {}}},
        {"no pace in either", usageOf(UsageWindow{}, UsageWindow{}), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<AllowanceForecast> first = firstRunOutForecast(c.usage, now);
        ASSERT_EQ(first.has_value(), c.first.has_value());
        if (!first) {
            continue;
        }
        EXPECT_EQ(first->window, c.first->window);
        ASSERT_EQ(first->forecast.runsOutIn.has_value(), c.first->forecast.runsOutIn.has_value());
        if (first->forecast.runsOutIn) {
            EXPECT_NEAR(*first->forecast.runsOutIn, *c.first->forecast.runsOutIn, 1e-6);
        }
    }
}

}  // namespace
}  // namespace tallyfin
