/*
 * Checks buildPanelContent, which turns a snapshot into the content of the usage panel. The tests
 * cover which rows appear for a given usage record, and what text stands in when there is no
 * usage. They also cover row titles, the hourly rate and pace colours, the details lines with
 * their cleaning of the credit balance, and the command states. Snapshots come from snapshotAt at
 * a fixed time, and each case changes only the fields it tests.
 */
#include "panels/panel_content.h"

#include <gtest/gtest.h>

#include <cmath>

#include "panel_snapshots.h"

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

// Fixed wall time, so relative phrases such as "5 minutes ago" are exact.
constexpr WallTime now = WallTime{std::chrono::seconds{1'772'442'000}};
// Error text used both as the message that stands in for missing usage and as the line shown under
// stale usage.
const std::string failure = "Codex could not be reached. The latest usage is still shown.";

// A window with only its used percent set, for tests that need rows but not window lengths or
// reset times.
UsageWindow used(double percent) {
    UsageWindow window;
    window.usedPercent = percent;
    return window;
}

// Sets only the two windows; the second window is the weekly one.
CodexUsage usageWith(std::optional<UsageWindow> primary, std::optional<UsageWindow> weekly) {
    RateLimit rateLimit;
    rateLimit.primaryWindow = primary;
    rateLimit.secondaryWindow = weekly;
    CodexUsage usage;
    usage.rateLimit = rateLimit;
    return usage;
}

PanelSnapshot snapshotWith(std::optional<CodexUsage> usage,
                           std::optional<std::string> error = std::nullopt) {
    return snapshotAt(now, std::move(usage), std::move(error));
}

// Which elements a panel shows, and the two texts that can stand in for the usage.
struct Shape {
    // True when the content has a 5-hour row.
    bool primaryRow = false;
    bool weeklyRow = false;
    // True when the content has a pace row; in the table this happens only when there is a weekly
    // window.
    bool paceRow = false;
    bool details = false;
    // Text shown in place of the usage rows, either the loading text or the error.
    std::optional<std::string> waitingText;
    // Error line shown alongside the usage.
    std::optional<std::string> errorLine;

    bool operator==(const Shape&) const = default;

    // Reduces content to its shape, so a whole case compares in one equality check.
    static Shape of(const PanelContent& content) {
        return {content.primaryRow.has_value(),
                content.weeklyRow.has_value(),
                content.paceRow.has_value(),
                content.details.has_value(),
                content.waitingText,
                content.errorLine};
    }
};

TEST(PanelContentTest, ShowsTheUsageOrWhatStandsInForIt) {
    const UsageWindow window = used(30);
    const CodexUsage noRateLimit;
    const std::string loading = "Loading usage\u2026";
    const struct {
        const char* name;
        PanelSnapshot snapshot;
        Shape shape;
    } cases[] = {
        {"nothing yet",
         snapshotWith(std::nullopt),
         {false, false, false, false, loading, std::nullopt}},
        {"first refresh failed",
         snapshotWith(std::nullopt, failure),
         {false, false, false, false, failure, std::nullopt}},
        {"no rate limit and an error",
         snapshotWith(noRateLimit, failure),
         {false, false, false, false, failure, failure}},
        {"no windows",
         snapshotWith(usageWith(std::nullopt, std::nullopt)),
         {false, false, false, false, loading, std::nullopt}},
        {"only the primary window",
         snapshotWith(usageWith(window, std::nullopt)),
         {true, false, false, true, std::nullopt, std::nullopt}},
        {"only the weekly window",
         snapshotWith(usageWith(std::nullopt, window)),
         {false, true, true, true, std::nullopt, std::nullopt}},
        {"both windows, stale",
         snapshotWith(usageWith(window, window), failure),
         {true, true, true, true, std::nullopt, failure}},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        EXPECT_EQ(Shape::of(buildPanelContent(sample.snapshot)), sample.shape);
    }
}

TEST(PanelContentTest, RowsCarryTheirTitlesAndOnlyThePrimaryOneItsHourlyRate) {
    // 12% used with 4 h of 5 h left means 1 h elapsed, so 12% per hour against a budget of 100/5 =
    // 20% per hour. The weekly row carries no hourly rate.
    const UsageWindow window{12, 5 * 3600.0, 4 * 3600.0, std::nullopt};
    const auto content = buildPanelContent(snapshotWith(usageWith(window, window)));
    ASSERT_TRUE(content.primaryRow && content.weeklyRow);
    EXPECT_EQ(content.primaryRow->caption, "5-hour allowance");
    EXPECT_EQ(content.primaryRow->hourlyRate, "Hourly rate: 12% / 20% budget");
    EXPECT_EQ(content.weeklyRow->caption, "Weekly allowance");
    EXPECT_EQ(content.weeklyRow->hourlyRate, std::nullopt);
}

TEST(PanelContentTest, WeeklyPercentagesTakeThePaceColour) {
    const struct {
        std::optional<double> ratio;
        ColorRole color;
    } cases[] = {
        {std::nullopt, ColorRole::secondaryLabel},
        {1.1, ColorRole::systemOrange},
        {std::nextafter(1.1, 2.0), ColorRole::systemRed},
        {0.9, ColorRole::systemGreen},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.ratio.value_or(-1));
        auto snapshot = snapshotWith(usageWith(used(1), used(50)));
        snapshot.weeklyPaceRatio = sample.ratio;
        const auto content = buildPanelContent(snapshot);
        ASSERT_TRUE(content.weeklyRow && content.weeklyRow->allowance && content.primaryRow);
        EXPECT_EQ(content.weeklyRow->allowance->remaining.color, sample.color);
        EXPECT_EQ(content.primaryRow->allowance->remaining.color, ColorRole::primary);
    }
}

TEST(PanelContentTest, OnlyTheWeeklyForecastTakesThePaceColour) {
    // Two hours into five, and three days into seven.
    const UsageWindow fiveHours{60, 5 * 3600.0, 3 * 3600.0, std::nullopt};
    // Three days of seven elapsed, and a ratio of 1.4 above 1.1, so the weekly forecast is red.
    // The 5-hour forecast stays in secondary text whatever the ratio.
    const UsageWindow week{60, 7 * 86400.0, 4 * 86400.0, std::nullopt};
    auto snapshot = snapshotWith(usageWith(fiveHours, week));
    snapshot.weeklyPaceRatio = 1.4;
    const auto content = buildPanelContent(snapshot);
    ASSERT_TRUE(content.primaryRow && content.primaryRow->forecast);
    ASSERT_TRUE(content.weeklyRow && content.weeklyRow->forecast);
    EXPECT_EQ(content.primaryRow->forecast->color, ColorRole::secondaryText);
    EXPECT_EQ(content.weeklyRow->forecast->color, ColorRole::systemRed);
}

TEST(PanelContentTest, PaceRowReadsTheSnapshotFigures) {
    auto snapshot = snapshotWith(usageWith(std::nullopt, used(50)));
    // 12.5 rounds to 13 and 100/7 to 14 on the daily line.
    snapshot.weeklyPaceRatio = 0.875;
    snapshot.dailyPace = 12.5;
    snapshot.dailyBudget = 100.0 / 7;
    const auto content = buildPanelContent(snapshot);
    ASSERT_TRUE(content.paceRow);
    EXPECT_EQ(content.paceRow->dailyLine.text, "Daily pace: 13% / 14% budget");
}

TEST(PanelContentTest, DetailsShowCreditsRateLimitAndLastCheck) {
    const struct {
        const char* name;
        std::optional<Credits> credits;
        std::optional<bool> limitReached;
        std::optional<std::chrono::seconds> checkedAgo;
        DetailsContent details;
    } cases[] = {
        {"unlimited with a balance",
         Credits{std::nullopt, true, std::nullopt, "5"},
         true,
         30s,
         {LabelledValue{"Credits: ", "Unlimited"}, "Rate limit: Reached", "Last checked: now"}},
        {"balance kept as written",
         Credits{std::nullopt, false, std::nullopt, "12.50"},
         false,
         5min,
         {LabelledValue{"Credits: ", "12.50"}, "Rate limit: Not reached",
          "Last checked: 5 minutes ago"}},
        {"balance without the flag",
         Credits{std::nullopt, std::nullopt, std::nullopt, "0"},
         std::nullopt,
         2h,
         {LabelledValue{"Credits: ", "0"}, "Rate limit: Unknown", "Last checked: 2 hours ago"}},
        {"balance that would forge lines of its own",
         Credits{std::nullopt, false, std::nullopt, "12.50\n\u202ERate limit: Reached\n"},
         false,
         5min,
         {LabelledValue{"Credits: ", "12.50 Rate limit: Reached"}, "Rate limit: Not reached",
          "Last checked: 5 minutes ago"}},
        {"balance with nothing to show",
         Credits{std::nullopt, false, std::nullopt, "\n\u2066 "},
         false,
         5min,
         {LabelledValue{"Credits: ", ""}, "Rate limit: Not reached",
          "Last checked: 5 minutes ago"}},
        {"balance longer than any real one",
         Credits{std::nullopt, false, std::nullopt, std::string(1000, '7')},
         false,
         5min,
         {LabelledValue{"Credits: ", std::string(100, '7') + "\u2026" + std::string(99, '7')},
          "Rate limit: Not reached", "Last checked: 5 minutes ago"}},
        {"neither",
         Credits{true, std::nullopt, std::nullopt, std::nullopt},
         std::nullopt,
         36h,
         {std::nullopt, "Rate limit: Unknown", "Last checked: yesterday"}},
        {"no credits record, never checked",
         std::nullopt,
         false,
         std::nullopt,
         {std::nullopt, "Rate limit: Not reached", std::nullopt}},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        auto usage = usageWith(used(1), std::nullopt);
        usage.credits = sample.credits;
        // usageWith always sets a rate limit, so it can be changed here.
        usage.rateLimit->limitReached = sample.limitReached;
        auto snapshot = snapshotWith(usage);
        if (sample.checkedAgo) {
            snapshot.lastSuccessfulRefresh = now - *sample.checkedAgo;
        }
        // The relative phrase is measured from renderedAt, so pinning it to now makes each
        // checkedAgo read exactly.
        snapshot.renderedAt = now;
        const auto content = buildPanelContent(snapshot);
        ASSERT_TRUE(content.details);
        EXPECT_EQ(*content.details, sample.details);
    }
}

// Refreshing, launch at login and the login error pass from the snapshot to the content unchanged;
// the snapshot has no usage, since these do not depend on it.
TEST(PanelContentTest, CommandsFollowRefreshAndLoginState) {
    const struct {
        bool refreshing;
        bool launchAtLogin;
        std::optional<std::string> loginError;
    } cases[] = {
        {true, false, std::nullopt},
        {false, true, std::nullopt},
        {false, false, "The login item could not be changed."},
    };
    for (const auto& sample : cases) {
        auto snapshot = snapshotWith(std::nullopt);
        snapshot.isRefreshing = sample.refreshing;
        snapshot.launchAtLoginEnabled = sample.launchAtLogin;
        snapshot.launchAtLoginError = sample.loginError;
        const auto content = buildPanelContent(snapshot);
        EXPECT_EQ(content.refreshing, sample.refreshing);
        EXPECT_EQ(content.launchAtLogin, sample.launchAtLogin);
        EXPECT_EQ(content.loginError, sample.loginError);
    }
}

}  // namespace
}  // namespace tallyfin
