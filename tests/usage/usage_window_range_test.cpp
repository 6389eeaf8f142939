/*
 * Checks which reset moments, seconds to reset and window lengths a UsageWindow passes on, at a
 * fixed clock. A reset moment is kept from 1970 up to twice the window length ahead, bounds
 * included, or up to twice a year ahead when no length is told. Seconds left obey the same bounds.
 * A kept reset moment also yields secondsToReset as its distance from now. A window length is kept
 * only from shortestWindowSeconds to longestWindowSeconds inclusive.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <optional>
#include <vector>

#include "usage/codex_usage.h"

// What of a window's length and reset is shown: the service's values, or absent where no window
// could have them.
namespace tallyfin {
namespace {

// A fixed clock reading in Unix seconds, so the bounds below are measured from it.
constexpr double kNow = 1'700'000'000;
constexpr double kHour = 3600;
constexpr double kDay = 86400;
constexpr double kFiveHours = 5 * kHour;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Truncates through duration_cast to the clock's tick; the whole seconds used here convert
// exactly.
WallTime wallTime(double unixSeconds) {
    return WallTime{
        std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(unixSeconds))};
}

// With a five-hour window, 36,000 seconds ahead is kept and 36,001 is not. Reset moment 0 is kept,
// with -kNow seconds to go, while -1 is dropped. Without a length, 700 days ahead passes and 800
// does not. Only resetAt yields a reset moment, so rows told only seconds left show none. An
// out-of-range resetAt gives way to valid seconds left.
TEST(UsageWindowRangeTest, AResetNoWindowCouldHaveCountsAsAbsent) {
    struct Row {
        const char* name;
        UsageWindow window;
        std::optional<double> resetMoment;
        std::optional<double> secondsToReset;
    };
    const std::vector<Row> rows = {
        {"an hour ahead",
         {.limitWindowSeconds = kFiveHours, .resetAt = kNow + kHour},
         kNow + kHour,
         kHour},
        {"twice the window ahead",
         {.limitWindowSeconds = kFiveHours, .resetAt = kNow + 2 * kFiveHours},
         kNow + 2 * kFiveHours,
         2 * kFiveHours},
        {"a second more than twice the window ahead",
         {.limitWindowSeconds = kFiveHours, .resetAt = kNow + 2 * kFiveHours + 1},
         std::nullopt,
         std::nullopt},
        {"1e308", {.limitWindowSeconds = kFiveHours, .resetAt = 1e308}, std::nullopt, std::nullopt},
        {"infinite",
         {.limitWindowSeconds = kFiveHours, .resetAt = kInfinity},
         std::nullopt,
         std::nullopt},
        {"not a number",
         {.limitWindowSeconds = kFiveHours, .resetAt = kNaN},
         std::nullopt,
         std::nullopt},
        {"a day past",
         {.limitWindowSeconds = kFiveHours, .resetAt = kNow - kDay},
         kNow - kDay,
         -kDay},
        {"1970 itself", {.limitWindowSeconds = kFiveHours, .resetAt = 0}, 0, -kNow},
        {"before 1970",
         {.limitWindowSeconds = kFiveHours, .resetAt = -1},
         std::nullopt,
         std::nullopt},
        {"a negative epoch",
         {.limitWindowSeconds = kFiveHours, .resetAt = -1e15},
         std::nullopt,
         std::nullopt},
        {"without a window length, within twice a year",
         {.resetAt = kNow + 700 * kDay},
         kNow + 700 * kDay,
         700 * kDay},
        {"without a window length, beyond twice a year",
         {.resetAt = kNow + 800 * kDay},
         std::nullopt,
         std::nullopt},
        {"a window length of 1e308 tells no bound",
         {.limitWindowSeconds = 1e308, .resetAt = 1e308},
         std::nullopt,
         std::nullopt},
        {"an absurd moment gives way to sane seconds left",
         {.limitWindowSeconds = kFiveHours, .resetAfterSeconds = kHour, .resetAt = 1e308},
         std::nullopt,
         kHour},
        {"seconds left within twice the window",
         {.limitWindowSeconds = kFiveHours, .resetAfterSeconds = kHour},
         std::nullopt,
         kHour},
        {"seconds left past",
         {.limitWindowSeconds = kFiveHours, .resetAfterSeconds = -kHour},
         std::nullopt,
         -kHour},
        {"seconds left beyond twice the window",
         {.limitWindowSeconds = kFiveHours, .resetAfterSeconds = 2 * kFiveHours + 1},
         std::nullopt,
         std::nullopt},
        {"seconds left reaching before 1970",
         {.limitWindowSeconds = kFiveHours, .resetAfterSeconds = -kNow - 1},
         std::nullopt,
         std::nullopt},
        {"seconds left infinite",
         {.limitWindowSeconds = kFiveHours, .resetAfterSeconds = kInfinity},
         std::nullopt,
         std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // EXPECT_EQ on optionals checks presence and exact value; every value here is whole
        // seconds, so exact equality holds.
        EXPECT_EQ(row.window.resetMoment(wallTime(kNow)), row.resetMoment);
        EXPECT_EQ(row.window.secondsToReset(wallTime(kNow)), row.secondsToReset);
    }
}

// Each pair is the length told and the length expected back; a second past either bound, tiny,
// huge, zero, negative, NaN and infinite lengths all come back absent.
TEST(UsageWindowRangeTest, ALengthNoWindowCouldHaveCountsAsAbsent) {
    const std::vector<std::pair<std::optional<double>, std::optional<double>>> rows = {
        {kFiveHours, kFiveHours},
        {7 * kDay, 7 * kDay},
        {UsageWindow::shortestWindowSeconds, UsageWindow::shortestWindowSeconds},
        {UsageWindow::shortestWindowSeconds - 1, std::nullopt},
        {1e-300, std::nullopt},
        {UsageWindow::longestWindowSeconds, UsageWindow::longestWindowSeconds},
        {UsageWindow::longestWindowSeconds + 1, std::nullopt},
        {1e308, std::nullopt},
        {kInfinity, std::nullopt},
        {kNaN, std::nullopt},
        {0, std::nullopt},
        {-kHour, std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [told, shown] : rows) {
        // The told value may be absent, so the trace label falls back to a word instead of
        // dereferencing it.
        SCOPED_TRACE(told ? std::to_string(*told) : "absent");
        EXPECT_EQ(UsageWindow{.limitWindowSeconds = told}.windowSeconds(), shown);
    }
}

}  // namespace
}  // namespace tallyfin
