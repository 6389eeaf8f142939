/*
 * Checks the figures a usage view model derives from its last usage record and last fetch error:
 * the remaining shares of the 5-hour and weekly windows, the weekly window's daily pace and daily
 * budget, the pace band of their ratio, and the menu bar title built from them. Each table row
 * gets a fresh harness, lets a fetch finish with a record or an error, and compares every figure
 * at once. Further tests pin that the title's pace is taken at reading time, and how titleFigure
 * rounds, pads and prints values.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "state/menu_bar_title.h"
#include "state/pace_band.h"
#include "view_model_harness.h"

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

// Window lengths in seconds: 7 × 86 400 and 10 × 86 400.
constexpr double week = 604'800;
constexpr double tenDays = 864'000;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
// Used as inputs to check that clamping and title formatting handle non-finite shares.
constexpr double infinity = std::numeric_limits<double>::infinity();

// A week in which 44.5 % has been used at a pace of 12.3 % a day.
const UsageWindow typicalWeek = usageWindow(44.5, week, week - 86'400 * 44.5 / 12.3);
// Halfway through a ten-day window the budget is exactly 10 % a day, so `used` / 50 is the ratio.
UsageWindow halfOfTenDays(double used) {
    // The third argument puts the reset half a window ahead, so 5 days have elapsed: 55 used gives
    // a pace of 11 % a day against a budget of 10, a ratio of 1.1.
    return usageWindow(used, tenDays, tenDays / 2);
}

// One row of the figure table: a record to deliver (none when no record arrives), whether a fetch
// then fails, and the expected title, remaining shares, daily budget and pace band, with none
// where a figure must be absent.
struct FigureCase {
    const char* name;
    std::optional<CodexUsage> usage;
    bool refreshFails;
    std::string title;
    std::optional<double> remaining;
    std::optional<double> weeklyRemaining;
    std::optional<double> budget;
    std::optional<PaceBand> band;
};

// Presence must match, and values must agree within 1e-9 because they come from divisions such as
// 100 / 7.
void expectFigure(std::optional<double> actual, std::optional<double> expected) {
    // ASSERT rather than EXPECT, so a mismatch returns before *actual is read from an empty
    // optional.
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (expected) {
        EXPECT_NEAR(*actual, *expected, 1e-9);
    }
}

TEST(DerivedFigures, FiguresAndTitleFollowTheRecordAndTheLastError) {
    const auto withPrimary = [](double used) {
        return usageRecord(usageWindow(used), typicalWeek);
    };
    const std::optional<double> none;
    const std::optional<PaceBand> noBand;
    // A 7-day window spreads 100 % over seven days, about 14.29 % a day. With typicalWeek's pace
    // of 12.3 the ratio is about 0.86, so every row using that week is onTrack, and its 55.5 %
    // left rounds half away from zero to W56%.
    const double weeklyBudget = 100.0 / 7;
    // Remaining is clamped to 0–100: 150 and infinity give 0, while -5 and NaN give 100. A weekly
    // window with no usable length (zero, negative or missing) keeps W but loses D, the budget and
    // the band. In the ratio rows, 55, 45 and 80 used over 5 days give paces of 11, 9 and 16
    // against a budget of 10. That makes ratios of 1.1, 0.9 and 1.6, so 1.1 itself is nearLimit
    // and 0.9 is onTrack.
    const FigureCase cases[] = {
        {"typical record", withPrimary(27.4), false, "Codex H73%/D12%/W56%", 72.6, 55.5,
         weeklyBudget, PaceBand::onTrack},
        {"no record", std::nullopt, false, "Codex H--%/D--%/W--%", none, none, none, noBand},
        {"no record after a failed refresh", std::nullopt, true, "Codex H--%/D--%/W--% \u26a0",
         none, none, none, noBand},
        {"record and a later failed refresh", withPrimary(27.4), true,
         "Codex H73%/D12%/W56% \u26a0 stale", 72.6, 55.5, weeklyBudget, PaceBand::onTrack},
        {"record without rate limits", CodexUsage{}, false, "Codex H--%/D--%/W--%", none, none,
         none, noBand},
        {"half rounds away from zero", withPrimary(27.5), false, "Codex H73%/D12%/W56%", 72.5, 55.5,
         weeklyBudget, PaceBand::onTrack},
        {"small remainder keeps two digits", withPrimary(97.5), false, "Codex H03%/D12%/W56%", 2.5,
         55.5, weeklyBudget, PaceBand::onTrack},
        {"nothing used", withPrimary(0), false, "Codex H100%/D12%/W56%", 100, 55.5, weeklyBudget,
         PaceBand::onTrack},
        {"exactly all used", withPrimary(100), false, "Codex H00%/D12%/W56%", 0, 55.5, weeklyBudget,
         PaceBand::onTrack},
        {"more than all used", withPrimary(150), false, "Codex H00%/D12%/W56%", 0, 55.5,
         weeklyBudget, PaceBand::onTrack},
        {"negative use", withPrimary(-5), false, "Codex H100%/D12%/W56%", 100, 55.5, weeklyBudget,
         PaceBand::onTrack},
        {"used share not a number", withPrimary(nan), false, "Codex H100%/D12%/W56%", 100, 55.5,
         weeklyBudget, PaceBand::onTrack},
        {"infinite use", withPrimary(infinity), false, "Codex H00%/D12%/W56%", 0, 55.5,
         weeklyBudget, PaceBand::onTrack},
        {"missing 5-hour window", usageRecord(std::nullopt, typicalWeek), false,
         "Codex H--%/D12%/W56%", none, 55.5, weeklyBudget, PaceBand::onTrack},
        {"missing weekly window", usageRecord(usageWindow(27.4), std::nullopt), false,
         "Codex H73%/D--%/W--%", 72.6, none, none, noBand},
        {"window length zero", usageRecord(usageWindow(10), usageWindow(44.5, 0, 1000)), false,
         "Codex H90%/D--%/W56%", 90, 55.5, none, noBand},
        {"window length negative", usageRecord(usageWindow(10), usageWindow(44.5, -week, 1000)),
         false, "Codex H90%/D--%/W56%", 90, 55.5, none, noBand},
        {"window length missing",
         usageRecord(usageWindow(10), usageWindow(44.5, std::nullopt, 1000)), false,
         "Codex H90%/D--%/W56%", 90, 55.5, none, noBand},
        {"ratio exactly 1.1 is near the limit", usageRecord(usageWindow(10), halfOfTenDays(55)),
         false, "Codex H90%/D11%/W45%", 90, 45, 10, PaceBand::nearLimit},
        {"ratio exactly 0.9 is on track", usageRecord(usageWindow(10), halfOfTenDays(45)), false,
         "Codex H90%/D09%/W55%", 90, 55, 10, PaceBand::onTrack},
        {"ratio above 1.1 is over pace", usageRecord(usageWindow(10), halfOfTenDays(80)), false,
         "Codex H90%/D16%/W20%", 90, 20, 10, PaceBand::overPace},
    };
    for (const FigureCase& figureCase : cases) {
        SCOPED_TRACE(figureCase.name);
        // A fresh harness per row keeps records, errors and queued work from one row out of the
        // next.
        ViewModelHarness harness;
        const auto viewModel = harness.makeViewModel();
        // Runs the work queued at creation before any fetch is finished.
        harness.queue.runUntilIdle();
        if (figureCase.usage) {
            harness.fetches.finish(*figureCase.usage);
            harness.queue.runUntilIdle();
            // After the record lands, refresh() is called so that the failure below comes after
            // it. The title then keeps the record's figures and adds the stale mark.
            viewModel->refresh();
        }
        if (figureCase.refreshFails) {
            // Without a record, the same failure leaves every figure empty, and the title shows
            // only the warning sign.
            harness.fetches.finish(FetchError{CodexUsageError::serverError});
        }
        harness.queue.runUntilIdle();
        const WallTime now = viewModel->now();

        EXPECT_EQ(viewModel->menuBarTitle(), figureCase.title);
        expectFigure(viewModel->remainingPercent(), figureCase.remaining);
        expectFigure(viewModel->weeklyRemainingPercent(), figureCase.weeklyRemaining);
        expectFigure(viewModel->dailyBudget(now), figureCase.budget);
        // The budget depends only on the window length, so a time a thousand days later must give
        // the same value.
        expectFigure(viewModel->dailyBudget(now + 1000 * 24h), figureCase.budget);
        // paceBand of an empty ratio is empty, which is what the rows without a budget expect.
        EXPECT_EQ(paceBand(viewModel->weeklyPaceRatio(now)), figureCase.band);
    }
}

// The pace figure of the title is read at the moment the title is read, not when the record came.
TEST(DerivedFigures, TitlePaceIsTakenAtTheCurrentTime) {
    ViewModelHarness harness;
    const auto viewModel = harness.makeViewModel();
    harness.queue.runUntilIdle();
    // resetAt is absolute Unix seconds, so placing it half a ten-day window ahead means 5 days
    // have elapsed. With 50 % used that is 10 % a day, shown as D10%.
    const double fiveDaysOn = unixSeconds(harness.queue.now()) + tenDays / 2;
    UsageWindow weekly = usageWindow(50, tenDays);
    weekly.resetAt = fiveDaysOn;
    harness.fetches.finish(usageRecord(usageWindow(10), weekly));
    harness.queue.runUntilIdle();
    EXPECT_EQ(viewModel->menuBarTitle(), "Codex H90%/D10%/W50%");

    // 60 hours is 2.5 days, so 7.5 days have now elapsed with the same record: 50 / 7.5 ≈ 6.67,
    // shown as D07%.
    harness.queue.setWallTime(harness.queue.now() + 60h);

    EXPECT_EQ(viewModel->menuBarTitle(), "Codex H90%/D07%/W50%");
    EXPECT_NEAR(*viewModel->dailyPace(viewModel->now()), 50 / 7.5, 1e-9);
}

struct TitleFigureCase {
    std::optional<double> value;
    std::string text;
};

TEST(DerivedFigures, TitleFigureRoundsHalvesAwayFromZeroAndPadsToTwoDigits) {
    // Empty and non-finite values show as two dashes. Halves round away from zero (0.5 to 01, 2.5
    // to 03, 99.5 to 100, -2.5 to -3), and results under ten are padded to two digits. -0.4 rounds
    // to a negative zero that prints as 00, and values over 99 keep all their digits.
    const TitleFigureCase cases[] = {
        {std::nullopt, "--"}, {nan, "--"},    {infinity, "--"}, {-infinity, "--"}, {0, "00"},
        {0.5, "01"},          {2.5, "03"},    {7, "07"},        {72.5, "73"},      {99.5, "100"},
        {100, "100"},         {2400, "2400"}, {-0.0, "00"},     {-0.4, "00"},      {-2.5, "-3"},
    };
    for (const TitleFigureCase& figureCase : cases) {
        SCOPED_TRACE(figureCase.text);
        EXPECT_EQ(titleFigure(figureCase.value), figureCase.text);
    }
}

// 1e300 comes out as plain digits, not in exponent form: 301 characters led by a 1.
TEST(DerivedFigures, TitleFigurePrintsHugeValuesWhole) {
    const std::string text = titleFigure(1e300);

    EXPECT_EQ(text.size(), 301u);
    EXPECT_EQ(text.front(), '1');
}

}  // namespace
}  // namespace tallyfin
