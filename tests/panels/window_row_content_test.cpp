/*
 * Checks buildWindowRow, which turns one UsageWindow into the texts, colours and marks of a panel
 * row, always built at the same fixed moment. Each test walks a table of cases through the builder
 * and compares one part of the result: the used and remaining percentages, their colour, the
 * hourly rate line, the reset lines, the elapsed mark or the forecast. A window's four fields are,
 * in order, the used percent, the window length in seconds, the seconds left until reset and the
 * reset moment in Unix seconds. Elapsed time comes from the length minus either the seconds left
 * or the time to the reset moment, and the last argument to the builder asks for the hourly rate
 * line.
 */
#include "panels/window_row_content.h"

#include <gtest/gtest.h>

#include <limits>

namespace tallyfin {
namespace {

// Every relative time below is measured from this moment, so all expected clock texts and
// countdowns follow from it.
constexpr WallTime now = WallTime{std::chrono::seconds{1'772'442'000}};  // 2026-03-02 09:00 UTC
constexpr double fiveHours = 5 * 3600;

UsageWindow windowOf(std::optional<double> usedPercent,
                     std::optional<double> resetAt = std::nullopt) {
    // Leaves the window length and the seconds left unset, so a row built from it has no rate line
    // or elapsed mark.
    return {usedPercent, std::nullopt, std::nullopt, resetAt};
}

// The colour defaults to primary, the colour percentages take when none is given.
TextContent regular(const char* text, ColorRole color = ColorRole::primary) {
    return {text, color, TextWeight::regular};
}

TextContent semibold(const char* text, ColorRole color = ColorRole::primary) {
    return {text, color, TextWeight::semibold};
}

TEST(WindowRowContentTest, ShowsUsedAndRemainingAsWholeNumbersWithTheWeightOfTheRemainder) {
    const struct {
        double usedPercent;
        double bar;
        TextContent used;
        TextContent remaining;
    } cases[] = {
        {79.5, 79.5, regular("80% used"), regular("21% remaining")},
        {79.6, 79.6, regular("80% used"), regular("20% remaining")},
        {80, 80, regular("80% used"), semibold("20% remaining")},
        {130, 100, regular("100% used"), semibold("0% remaining")},
        {-5, 0, regular("0% used"), regular("100% remaining")},
        {2.5, 2.5, regular("3% used"), regular("98% remaining")},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.usedPercent);
        const auto row = buildWindowRow("5-hour allowance", windowOf(sample.usedPercent), now,
                                        std::nullopt, false);
        ASSERT_TRUE(row.allowance);
        // The bar takes the clamped but unrounded value, so 79.5 stays 79.5 while its text reads
        // 80.
        EXPECT_DOUBLE_EQ(row.allowance->usedPercent, sample.bar);
        EXPECT_EQ(row.allowance->used, sample.used);
        EXPECT_EQ(row.allowance->remaining, sample.remaining);
    }
}

TEST(WindowRowContentTest, PercentagesTakeTheGivenColourAndThePrimaryOneWithoutIt) {
    const struct {
        std::optional<ColorRole> given;
        ColorRole shown;
    } cases[] = {
        {std::nullopt, ColorRole::primary},
        {ColorRole::systemOrange, ColorRole::systemOrange},
        {ColorRole::secondaryLabel, ColorRole::secondaryLabel},
    };
    for (const auto& sample : cases) {
        const auto row = buildWindowRow("Weekly allowance", windowOf(10), now, sample.given, false);
        ASSERT_TRUE(row.allowance);
        EXPECT_EQ(row.allowance->used.color, sample.shown);
        EXPECT_EQ(row.allowance->remaining.color, sample.shown);
    }
}

TEST(WindowRowContentTest, HourlyRateLineNeedsThePaceAWindowLengthAndTheFlag) {
    // 12 % used one hour into a five-hour window: 12 % an hour against a budget of 20 %.
    const UsageWindow fiveHourWindow{12, fiveHours, 4 * 3600.0, std::nullopt};
    // The same one hour elapsed in a week keeps the pace at 12 % an hour, while the budget is 100
    // % over 168 hours, about 0.6 %, shown rounded as 1 %.
    UsageWindow weekWindow = fiveHourWindow;
    weekWindow.limitWindowSeconds = 7 * 86400.0;
    weekWindow.resetAfterSeconds = 7 * 86400.0 - 3600;
    // A window of zero length gives no budget, so no line is shown rather than a quotient.
    UsageWindow zeroLength = fiveHourWindow;
    zeroLength.limitWindowSeconds = 0;
    UsageWindow noLength = fiveHourWindow;
    noLength.limitWindowSeconds.reset();
    // Without seconds left and with no reset moment either, elapsed time is unknown, so there is
    // no pace to show.
    UsageWindow noReset = fiveHourWindow;
    noReset.resetAfterSeconds.reset();

    const struct {
        const char* name;
        UsageWindow window;
        bool showsHourlyRate;
        std::optional<std::string> line;
    } cases[] = {
        {"five hours", fiveHourWindow, true, "Hourly rate: 12% / 20% budget"},
        {"seven days", weekWindow, true, "Hourly rate: 12% / 1% budget"},
        {"not asked for", fiveHourWindow, false, std::nullopt},
        {"zero length", zeroLength, true, std::nullopt},
        {"no length", noLength, true, std::nullopt},
        {"no pace", noReset, true, std::nullopt},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        EXPECT_EQ(buildWindowRow("t", sample.window, now, std::nullopt, sample.showsHourlyRate)
                      .hourlyRate,
                  sample.line);
    }
}

TEST(WindowRowContentTest, ResetLinesNeedTheResetMoment) {
    // The reset falls 3 h 12 min 59 s after now; both the clock text and the countdown drop the 59
    // seconds instead of rounding them, giving 12:12 and 3h 12m.
    const double resetAt = 1'772'442'000.0 + 3 * 3600 + 12 * 60 + 59;
    const struct {
        const char* name;
        UsageWindow window;
        bool allowance;
        // The narrow no-break space before AM or PM is part of the expected text. A reset already
        // passed still shows its own clock time while the countdown stops at 0m. The reset lines
        // need no used percent, and the allowance needs no reset moment.
        std::optional<WindowRowContent::Reset> reset;
    } cases[] = {
        {"used and reset", windowOf(40, resetAt), true,
         WindowRowContent::Reset{"Resets Mar 2, 2026, 12:12\u202FPM", "Resets in 3h 12m"}},
        {"reset only", windowOf(std::nullopt, resetAt), false,
         WindowRowContent::Reset{"Resets Mar 2, 2026, 12:12\u202FPM", "Resets in 3h 12m"}},
        {"past reset", windowOf(40, 1'772'441'000.0), true,
         WindowRowContent::Reset{"Resets Mar 2, 2026, 8:43\u202FAM", "Resets in 0m"}},
        {"used only", windowOf(40), true, std::nullopt},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        const auto row = buildWindowRow("5-hour allowance", sample.window, now, std::nullopt, true);
        EXPECT_EQ(row.caption, "5-hour allowance");
        EXPECT_EQ(row.allowance.has_value(), sample.allowance);
        EXPECT_EQ(row.reset, sample.reset);
    }
}

// Values no window could have show as a missing value does: no date, no countdown, no rate, no
// mark and no forecast from them; an allowance used beyond the whole of it has run out.
TEST(WindowRowContentTest, AbsurdValuesNeverReachTheRow) {
    const double start = unixSeconds(now);
    const double inf = std::numeric_limits<double>::infinity();
    // In the sane case two of five hours have passed: 60 % over 2 hours is 30 % an hour against
    // 100 / 5 = 20, the mark stands at 40 %, and the 40 % left lasts 80 minutes, shown as 1 hour.
    // A reset moment beyond now plus the window length, such as three days ahead of a five-hour
    // window, is dropped like an unreadable one, taking the reset lines and everything derived
    // from them.
    const struct {
        const char* name;
        UsageWindow window;
        std::optional<std::string> hourlyRate;
        // Sane seconds left still give the pace, mark and forecast beside a dropped reset moment,
        // but the reset lines need the moment itself. An absurd window length drops only what
        // rests on it, rate, mark and forecast, while the reset lines stay.
        std::optional<WindowRowContent::Reset> reset;
        std::optional<double> elapsedPercent;
        // Use above 100 is clamped before the pace: 100 % over 2 hours is 50 % an hour with
        // nothing left, so it runs out now. With the reset a minute past, elapsed is held at the
        // full five hours, giving 100 / 5 = 20 % an hour and a mark at 100.
        std::optional<std::string> forecast;
    } cases[] = {
        {"a sane window, for comparison",
         {60, fiveHours, std::nullopt, start + 3 * 3600},
         "Hourly rate: 30% / 20% budget",
         WindowRowContent::Reset{"Resets Mar 2, 2026, 12:00\u202FPM", "Resets in 3h 0m"},
         40,
         "At this pace: runs out in 1 hour"},
        {"reset at 1e308",
         {60, fiveHours, std::nullopt, 1e308},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         std::nullopt},
        {"reset infinitely far",
         {60, fiveHours, std::nullopt, inf},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         std::nullopt},
        {"reset at a negative epoch",
         {60, fiveHours, std::nullopt, -1e15},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         std::nullopt},
        {"reset three days ahead of a five-hour window",
         {60, fiveHours, std::nullopt, start + 3 * 86400},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         std::nullopt},
        {"an absurd reset moment beside sane seconds left",
         {60, fiveHours, 3 * 3600.0, 1e308},
         "Hourly rate: 30% / 20% budget",
         std::nullopt,
         40,
         "At this pace: runs out in 1 hour"},
        {"a window of 1e308 seconds",
         {60, 1e308, std::nullopt, start + 3 * 3600},
         std::nullopt,
         WindowRowContent::Reset{"Resets Mar 2, 2026, 12:00\u202FPM", "Resets in 3h 0m"},
         std::nullopt,
         std::nullopt},
        {"a window of 1e-300 seconds",
         {60, 1e-300, 0.0, std::nullopt},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         std::nullopt},
        {"150 % used",
         {150, fiveHours, std::nullopt, start + 3 * 3600},
         "Hourly rate: 50% / 20% budget",
         WindowRowContent::Reset{"Resets Mar 2, 2026, 12:00\u202FPM", "Resets in 3h 0m"},
         40,
         "At this pace: runs out now"},
        {"150 % used, the reset passed",
         {150, fiveHours, std::nullopt, start - 60},
         "Hourly rate: 20% / 20% budget",
         WindowRowContent::Reset{"Resets Mar 2, 2026, 8:59\u202FAM", "Resets in 0m"},
         100,
         "At this pace: runs out now"},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        const auto row = buildWindowRow("t", sample.window, now, std::nullopt, true);
        EXPECT_EQ(row.hourlyRate, sample.hourlyRate);
        EXPECT_EQ(row.reset, sample.reset);
        ASSERT_TRUE(row.allowance);
        // Presence is asserted first so the percent is never read from an empty mark.
        ASSERT_EQ(row.allowance->elapsed.has_value(), sample.elapsedPercent.has_value());
        if (sample.elapsedPercent) {
            EXPECT_NEAR(row.allowance->elapsed->percent, *sample.elapsedPercent, 1e-9);
        }
        // Only the forecast's text is compared here; its colour is checked in the next test.
        EXPECT_EQ(row.forecast ? std::optional(row.forecast->text) : std::nullopt, sample.forecast);
    }
}

TEST(WindowRowContentTest, ForecastLineSaysWhenTheAllowanceRunsOutAtThePaceSoFar) {
    // Elapsed time comes from the window length minus the time to reset: 5 h − 3 h = 2 h here, and
    // 7 d − 4 d = 3 d below.
    const double threeHoursOn = unixSeconds(now) + 3 * 3600;
    const double fourDaysOn = unixSeconds(now) + 4 * 86400;
    constexpr double week = 7 * 86400;
    // The forecast takes the colour given for the percentages and falls back to secondaryText, not
    // primary, when none is given. Within a day the time left shows in whole hours; beyond a day
    // it becomes a weekday and clock time. In the lasting case 30 % in three days is 10 % a day,
    // so the 70 % left needs seven days while the reset is four days on; with nothing used there
    // is no pace to run out at.
    const struct {
        const char* name;
        UsageWindow window;
        std::optional<ColorRole> percentageColor;
        std::optional<TextContent> forecast;
    } cases[] = {
        // 60 % in two hours: the remaining 40 % go in 80 minutes.
        {"five hours, within a day",
         {60, fiveHours, std::nullopt, threeHoursOn},
         std::nullopt,
         regular("At this pace: runs out in 1 hour", ColorRole::secondaryText)},
        // 60 % in three days: the remaining 40 % go in two days, on Wednesday morning.
        {"a week, beyond a day",
         {60, week, std::nullopt, fourDaysOn},
         ColorRole::systemRed,
         regular("At this pace: runs out Wed 9:00\u202FAM", ColorRole::systemRed)},
        {"a week, lasting",
         {30, week, std::nullopt, fourDaysOn},
         ColorRole::systemGreen,
         regular("At this pace: lasts until reset", ColorRole::systemGreen)},
        {"nothing used",
         {0, fiveHours, std::nullopt, threeHoursOn},
         std::nullopt,
         regular("At this pace: lasts until reset", ColorRole::secondaryText)},
        {"no time left known",
         {60, fiveHours, std::nullopt, std::nullopt},
         std::nullopt,
         std::nullopt},
        {"no use known",
         {std::nullopt, fiveHours, std::nullopt, threeHoursOn},
         std::nullopt,
         std::nullopt},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        EXPECT_EQ(buildWindowRow("t", sample.window, now, sample.percentageColor, true).forecast,
                  sample.forecast);
    }
}

TEST(WindowRowContentTest, ElapsedMarkStandsWhereTheWindowIs) {
    using Mark = WindowRowContent::ElapsedMark;
    const double start = unixSeconds(now);
    // The mark is the elapsed share of the window: 5 h − 3 h over 5 h is 40 %, and 3 h − 2 h over
    // 3 h is 33.3…, kept exact for the bar but rounded to 33 in its description. A passed reset
    // holds the mark at 100, and nothing elapsed gives no mark at all rather than one at 0.
    const struct {
        const char* name;
        UsageWindow window;
        std::optional<Mark> mark;
    } cases[] = {
        {"two of five hours",
         {30, fiveHours, std::nullopt, start + 3 * 3600},
         Mark{40, "40% of the window elapsed"}},
        {"a third, rounded",
         {30, 3 * 3600.0, 7200, std::nullopt},
         Mark{100.0 / 3, "33% of the window elapsed"}},
        {"reset passed",
         {30, fiveHours, std::nullopt, start - 60},
         Mark{100, "100% of the window elapsed"}},
        {"nothing elapsed", {30, fiveHours, fiveHours, std::nullopt}, std::nullopt},
        {"no window length", {30, std::nullopt, std::nullopt, start + 3600}, std::nullopt},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        const auto row = buildWindowRow("t", sample.window, now, std::nullopt, false);
        ASSERT_TRUE(row.allowance);
        ASSERT_EQ(row.allowance->elapsed.has_value(), sample.mark.has_value());
        if (sample.mark) {
            EXPECT_DOUBLE_EQ(row.allowance->elapsed->percent, sample.mark->percent);
            EXPECT_EQ(row.allowance->elapsed->description, sample.mark->description);
        }
    }
}

}  // namespace
}  // namespace tallyfin
