/*
 * Checks the tray's reading of the share left. figureLevel grades the 5-hour figure.
 * needsAttention also takes in the weekly allowance and a reached limit. trayFigure formats a
 * share with no leading zero. Levels are judged on the rounded figure shown: 26 and above is
 * plenty, 11 to 25 is low, and 10 or less is critical and calls for attention.
 */
#include "state/tray_figure.h"

#include <gtest/gtest.h>

#include <limits>

namespace tallyfin {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

CodexUsage usageOf(std::optional<double> fiveHourUsed, std::optional<double> weeklyUsed,
                   bool limitReached = false) {
    // The first RateLimit field is set and limitReached is as given. Primary is the 5-hour window
    // and secondary the weekly one, each with fixed lengths and seconds left.
    RateLimit rateLimit{true, limitReached, std::nullopt, std::nullopt};
    if (fiveHourUsed) {
        rateLimit.primaryWindow = UsageWindow{fiveHourUsed, 18'000, 3'600, std::nullopt};
    }
    if (weeklyUsed) {
        rateLimit.secondaryWindow = UsageWindow{weeklyUsed, 604'800, 86'400, std::nullopt};
    }
    return CodexUsage{rateLimit, std::nullopt};
}

// The steps are read on the figure as shown: 74.6 used leaves 25.4, shown "25", which is low.
TEST(TrayFigureTest, TheFiguresLevelAndTheCallForAttentionFollowTheShareLeft) {
    using enum FigureLevel;
    const struct {
        const char* name;
        std::optional<CodexUsage> usage;
        FigureLevel level;
        bool attention;
    } cases[] = {
        {"no record", std::nullopt, plenty, false},
        {"no windows", CodexUsage{RateLimit{}, std::nullopt}, plenty, false},
        {"plenty", usageOf(27, 40), plenty, false},
        {"26 left", usageOf(74, 40), plenty, false},
        {"25.4 left shows 25", usageOf(74.6, 40), low, false},
        {"25.5 left shows 26", usageOf(74.5, 40), plenty, false},
        {"11 left", usageOf(89, 40), low, false},
        {"10.5 left shows 11", usageOf(89.5, 40), low, false},
        {"10.4 left shows 10", usageOf(89.6, 40), critical, true},
        {"8 left", usageOf(92, 40), critical, true},
        {"all used", usageOf(100, 40), critical, true},
        {"more than all used", usageOf(140, 40), critical, true},
        {"use not a number counts as none", usageOf(nan, 40), plenty, false},
        // The weekly allowance calls for attention; the 5-hour figure keeps its own colour.
        {"weekly nearly spent", usageOf(27, 91), plenty, true},
        {"weekly spent", usageOf(50, 100), plenty, true},
        {"weekly only, nearly spent", usageOf(std::nullopt, 95), plenty, true},
        // A limit reached belongs to the allowance with less left, the weekly one on a tie.
        {"limit reached, held by the 5-hour allowance", usageOf(60, 20, true), critical, true},
        {"limit reached, held by the weekly allowance", usageOf(20, 60, true), plenty, true},
        {"limit reached, a tie", usageOf(50, 50, true), plenty, true},
        {"limit reached, no weekly window", usageOf(50, std::nullopt, true), critical, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A weekly figure of 10 or less left, or a limit the weekly allowance holds, raises
        // attention but leaves the 5-hour level alone. A limit held by the 5-hour allowance makes
        // its level critical.
        EXPECT_EQ(figureLevel(c.usage), c.level);
        EXPECT_EQ(needsAttention(c.usage), c.attention);
    }
}

// Halves round up (7.5 → "8", 72.5 → "73"). Small negatives show "0", not "-0", and empty, NaN and
// infinite values show "--".
TEST(TrayFigureTest, TheFigureHasNoLeadingZero) {
    const struct {
        std::optional<double> value;
        const char* text;
    } cases[] = {
        {8, "8"},
        {7.5, "8"},
        {0.4, "0"},
        {-0.4, "0"},
        {0, "0"},
        {72.5, "73"},
        {99.6, "100"},
        {100, "100"},
        {std::nullopt, "--"},
        {nan, "--"},
        {std::numeric_limits<double>::infinity(), "--"},
    };
    for (const auto& c : cases) {
        // An empty value is streamed as −1, so a failing row can be told apart.
        EXPECT_EQ(trayFigure(c.value), c.text) << c.value.value_or(-1);
    }
}

}  // namespace
}  // namespace tallyfin
