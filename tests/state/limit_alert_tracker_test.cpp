/*
 * Drives LimitAlertTracker through sequences of usage records read at set times after the virtual
 * wall start, and compares the alerts each observe call returns. recordOf builds a record from an
 * optional 5-hour window, an optional weekly window and the limit-reached flag. namesOf turns each
 * alert into a short name such as "low 5-hour", so a table of readings reads like the notices
 * shown. expectAlerts feeds every reading of a table to one tracker in order, so each row's
 * expected alerts depend on the rows before it.
 */
#include "state/limit_alert_tracker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "virtual_main_queue.h"

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

constexpr WallTime start = VirtualMainQueue::defaultWallStart;
// Five hours and one week, in seconds: 5 × 3600 = 18'000 and 7 × 86'400 = 604'800.
constexpr double fiveHours = 18'000;
constexpr double week = 604'800;

// A window of the given length, either with its reset moment or with the seconds left only.
UsageWindow resettingAt(double used, double length, double resetAt) {
    // Field order is used share, window length, seconds left, reset moment; each helper fills one
    // way of timing the reset and leaves the other empty.
    return {used, length, std::nullopt, resetAt};
}
UsageWindow resettingIn(double used, double length, double secondsLeft) {
    return {used, length, secondsLeft, std::nullopt};
}

CodexUsage recordOf(std::optional<UsageWindow> fiveHour, std::optional<UsageWindow> weekly,
                    std::optional<bool> limitReached = false) {
    // The first RateLimit field is left empty; limitReached defaults to false, so a row must pass
    // true to report a reached limit.
    return CodexUsage{RateLimit{std::nullopt, limitReached, fiveHour, weekly}, std::nullopt};
}

// "kind window" for each alert, in order, for tables that read as the notices would.
std::vector<std::string> namesOf(const std::vector<LimitAlert>& alerts) {
    std::vector<std::string> names;
    for (const LimitAlert& alert : alerts) {
        // Any kind other than runningLow and limitReached is named "reset".
        std::string name = alert.kind == LimitAlert::Kind::runningLow     ? "low"
                           : alert.kind == LimitAlert::Kind::limitReached ? "limit"
                                                                          : "reset";
        // An alert without a window gets the bare kind, such as "limit".
        if (alert.window) {
            name += alert.window == AllowanceWindow::fiveHour ? " 5-hour" : " weekly";
        }
        names.push_back(name);
    }
    return names;
}

struct Reading {
    const char* name;
    std::chrono::seconds at;  // since the start
    std::optional<CodexUsage> record;
    std::vector<std::string> alerts;
};

void expectAlerts(const std::vector<Reading>& readings) {
    // One tracker serves the whole table, so what it remembers from earlier rows decides whether a
    // later row alerts again.
    LimitAlertTracker tracker;
    for (const Reading& reading : readings) {
        SCOPED_TRACE(reading.name);
        EXPECT_EQ(namesOf(tracker.observe(reading.record, start + reading.at)), reading.alerts);
    }
}

// The start as Unix seconds, so reset moments can be written as offsets from it.
const double t0 = unixSeconds(start);

// At 0 s, 3600 s left puts the reset at t0 + 3600. At 300 s, 3260 left gives t0 + 3560, and at 600
// s, 3030 left gives t0 + 3630: both lie within tens of seconds of the first, so they count as the
// same window and stay silent. At 3700 s, 17'900 left gives t0 + 21'600, a new window, which is
// warned of again.
TEST(LimitAlertTrackerTest, ReadingsOfOneInstanceWithOnlySecondsLeftStayOneInstance) {
    // Each reply counts the seconds left from when the service answered, a little before the
    // record is read; the next window begins after this one has reset.
    expectAlerts({
        {"9 % left", 0s, recordOf(resettingIn(91, fiveHours, 3600), std::nullopt), {"low 5-hour"}},
        {"read 40 s late", 300s, recordOf(resettingIn(92, fiveHours, 3260), std::nullopt), {}},
        {"read early", 600s, recordOf(resettingIn(93, fiveHours, 3030), std::nullopt), {}},
        {"the next window",
         3700s,
         recordOf(resettingIn(95, fiveHours, fiveHours - 100), std::nullopt),
         {"low 5-hour"}},
    });
}

TEST(LimitAlertTrackerTest, WithoutAResetMomentAWindowIsWarnedOfOnce) {
    const UsageWindow untimed{95, fiveHours, std::nullopt, std::nullopt};
    // A NaN reset moment is treated like a missing one, so the second reading counts as the same
    // untimed window and is not warned of again.
    const UsageWindow unreadable{96, fiveHours, std::nullopt,
                                 std::numeric_limits<double>::quiet_NaN()};
    expectAlerts({
        {"5 % left", 0s, recordOf(untimed, std::nullopt), {"low 5-hour"}},
        {"again", 300s, recordOf(unreadable, std::nullopt), {}},
        {"a reset moment told at last",
         600s,
         recordOf(resettingAt(97, fiveHours, t0 + 3600), std::nullopt),
         {"low 5-hour"}},
        {"and lost again", 900s, recordOf(untimed, std::nullopt), {}},
        {"an earlier window coming back",
         1200s,
         recordOf(resettingAt(97, fiveHours, t0 - fiveHours), std::nullopt),
         {}},
    });
}

// With both windows used up and the limit flagged, the limit goes to the weekly window because it
// resets later, and the 5-hour window still gets its low warning. Each window's drop to zero used
// with a later reset moment produces that window's reset alert.
TEST(LimitAlertTrackerTest, TheLimitIsHeldByTheWindowWithLeastLeft) {
    const double fiveHourReset = t0 + 3600;
    const double weeklyReset = t0 + 3 * 86'400;
    expectAlerts({
        // Both used up: the weekly window holds the limit longer, and the 5-hour one is still
        // warned of.
        {"both used up",
         0s,
         recordOf(resettingAt(100, fiveHours, fiveHourReset), resettingAt(100, week, weeklyReset),
                  true),
         {"limit weekly", "low 5-hour"}},
        {"the 5-hour window reset, the weekly one still at its limit",
         2h,
         recordOf(resettingAt(0, fiveHours, fiveHourReset + fiveHours),
                  resettingAt(100, week, weeklyReset), true),
         {"reset 5-hour"}},
        {"the week reset",
         3 * 24h,
         recordOf(resettingAt(0, fiveHours, t0 + 3 * 86'400 + fiveHours),
                  resettingAt(0, week, weeklyReset + week), false),
         {"reset weekly"}},
    });
}

// Without a record or a rate limit nothing is said. A reached limit with no windows is told once
// with no window attached, and a window that lacks a used share adds no new alert.
TEST(LimitAlertTrackerTest, ALimitWithoutFiguresIsToldOnceWithoutAWindow) {
    expectAlerts({
        {"no record", 0s, std::nullopt, {}},
        {"no rate limit", 0s, CodexUsage{}, {}},
        {"reached, no windows", 300s, recordOf(std::nullopt, std::nullopt, true), {"limit"}},
        {"again", 600s, recordOf(std::nullopt, std::nullopt, true), {}},
        {"a window without a used share",
         900s,
         recordOf(UsageWindow{std::nullopt, fiveHours, 600, std::nullopt}, std::nullopt, true),
         {}},
    });
}

// The expected fields are kind, window, share left and seconds to the reset. The 5-hour window's
// 130 used leaves 0, not −30, with 4320 s to go; the weekly window's 93.5 used leaves 6.5, with
// 86'400 s to go. The limit goes to the 5-hour window, which has less left.
TEST(LimitAlertTrackerTest, AlertsCarryTheWindowsFigures) {
    LimitAlertTracker tracker;
    const auto alerts = tracker.observe(recordOf(resettingAt(130, fiveHours, t0 + 4320),
                                                 resettingAt(93.5, week, t0 + 86'400), true),
                                        start);
    const std::vector<LimitAlert> expected{
        {LimitAlert::Kind::limitReached, AllowanceWindow::fiveHour, 0, 4320},
        {LimitAlert::Kind::runningLow, AllowanceWindow::weekly, 6.5, 86'400},
    };
    EXPECT_EQ(alerts, expected);
}

}  // namespace
}  // namespace tallyfin
