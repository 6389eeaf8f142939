/*
 * Checks the pure helpers behind the tray title and its hover text. They choose a colour from the
 * error flag and pace ratio, make a lighter colour for the lit character, and split a title into
 * one coloured run per user-perceived character. They also find which of those characters hold
 * numbers, which are the offsets the controller's sweep lights, and compose the tooltip. The
 * tooltip tests pin ICU's default locale and time zone so dates compare as fixed strings.
 */
#include "menubar/status_title.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <chrono>

#include "platform/style/palette.h"

namespace tallyfin {
namespace {

TEST(TitleBaseColor, FollowsTheErrorThenThePaceBand) {
    struct Case {
        bool error;
        std::optional<double> ratio;
        QColor expected;
    };
    // The error flag is checked first and gives orange whatever the ratio. Otherwise no ratio
    // gives the label colour, and the band edges shown are 0.9 and 0.5 green, 1.0 and 1.1 orange,
    // and 1.2 red.
    const Case cases[] = {
        {false, std::nullopt, Palette::label()}, {false, 1.2, Palette::red()},
        {false, 1.0, Palette::orange()},         {false, 0.5, Palette::green()},
        {false, 1.1, Palette::orange()},         {false, 0.9, Palette::green()},
        {true, 0.5, Palette::orange()},          {true, 1.2, Palette::orange()},
        {true, std::nullopt, Palette::orange()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "error " << c.error << " ratio " << c.ratio.value_or(-1));
        EXPECT_EQ(titleBaseColor(c.error, c.ratio), c.expected);
    }
}

TEST(TitleHighlightColor, MovesFortyFivePercentTowardWhite) {
    struct Case {
        QColor base;
        float red, green, blue, alpha;
    };
    // Each channel moves 45 % of its distance to 1: black's 0 becomes 0.45, and the translucent
    // red's alpha 0.6 becomes 0.6 + 0.4 × 0.45 = 0.78. An invalid QColor comes back white.
    const Case cases[] = {
        {QColor(Qt::black), 0.45f, 0.45f, 0.45f, 1.0f},
        {QColor(Qt::white), 1.0f, 1.0f, 1.0f, 1.0f},
        {QColor::fromRgbF(1.0f, 0.0f, 0.0f, 0.6f), 1.0f, 0.45f, 0.45f, 0.78f},
        {QColor(), 1.0f, 1.0f, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base.name(QColor::HexArgb).toStdString());
        const QColor highlight = titleHighlightColor(c.base);
        EXPECT_NEAR(highlight.redF(), c.red, 0.005);
        EXPECT_NEAR(highlight.greenF(), c.green, 0.005);
        EXPECT_NEAR(highlight.blueF(), c.blue, 0.005);
        EXPECT_NEAR(highlight.alphaF(), c.alpha, 0.005);
    }
}

TEST(StyledTitle, MakesOneRunPerCharacterAndLightsOnlyTheChosenOne) {
    const QColor base = Palette::green();
    const QColor lit = titleHighlightColor(base);
    struct Case {
        QString title;
        std::optional<std::int64_t> index;
        QStringList runs;
        int litRun;  // -1: none
    };
    // An index outside 0 to the character count minus one, such as 4 or -1 for a four-character
    // title, lights nothing. An empty title yields no runs at all.
    const Case cases[] = {
        {"H73%", std::nullopt, {"H", "7", "3", "%"}, -1},
        {"H73%", 1, {"H", "7", "3", "%"}, 1},
        {"H73%", 3, {"H", "7", "3", "%"}, 3},
        {"H73%", 4, {"H", "7", "3", "%"}, -1},
        {"H73%", -1, {"H", "7", "3", "%"}, -1},
        {"W5% \u26A0 stale", 4, {"W", "5", "%", " ", "\u26A0", " ", "s", "t", "a", "l", "e"}, 4},
        // A base letter with a combining accent, and a family emoji joined by ZWJ, are one each.
        {"e\u0301\U0001F468\u200D\U0001F469\u200D\U0001F467x",
         2,
         {"e\u0301", "\U0001F468\u200D\U0001F469\u200D\U0001F467", "x"},
         2},
        {"", 0, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        const StyledTitle styled = styledTitle(c.title, base, c.index);
        EXPECT_EQ(styled.baseColor, base);
        EXPECT_EQ(styled.plainText(), c.title);
        ASSERT_EQ(styled.runs.size(), static_cast<std::size_t>(c.runs.size()));
        for (qsizetype i = 0; i < c.runs.size(); ++i) {
            EXPECT_EQ(styled.runs[static_cast<std::size_t>(i)].text, c.runs[i]);
            EXPECT_EQ(styled.runs[static_cast<std::size_t>(i)].color, i == c.litRun ? lit : base);
        }
    }
}

TEST(NumericCharacterOffsets, CountsUserPerceivedCharactersWithANumericValue) {
    struct Case {
        QString title;
        std::vector<std::int64_t> offsets;
    };
    // Offsets count user-perceived characters from 0. In the H100% title H sits at 6, so its three
    // digits are 7 to 9, D07 gives 13 and 14, and W00 gives 18 and 19. In the last non-empty
    // title, 7 with its keycap mark is one character at offset 3.
    const Case cases[] = {
        {"Codex H73%/D12%/W56%", {7, 8, 12, 13, 17, 18}},
        {"Codex H--%/D--%/W--%", {}},
        {"Codex H--%/D--%/W--% \u26A0", {}},
        {"Codex H100%/D07%/W00% \u26A0 stale", {7, 8, 9, 13, 14, 18, 19}},
        // Other numeric characters count too: a fraction, an Arabic-Indic digit, a keycap.
        {"\u00BD\u0663a7\u20E3", {0, 1, 3}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        EXPECT_EQ(numericCharacterOffsets(c.title), c.offsets);
    }
}

class StatusToolTip : public testing::Test {
protected:
    void SetUp() override {
        UErrorCode status = U_ZERO_ERROR;
        // Saving the defaults first lets TearDown restore whatever the process had, so other tests
        // in the binary keep their own defaults.
        savedLocale_ = icu::Locale::getDefault();
        icu::Locale::setDefault(icu::Locale("en_US"), status);
        // createDefault returns a new zone owned by the caller, kept here in savedZone_.
        // adoptDefault takes ownership of the UTC zone it is given.
        savedZone_.reset(icu::TimeZone::createDefault());
        icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("UTC"));
    }
    void TearDown() override {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(savedLocale_, status);
        // release hands the saved zone's ownership back to ICU, so the unique_ptr does not delete
        // it as well.
        icu::TimeZone::adoptDefault(savedZone_.release());
    }

private:
    icu::Locale savedLocale_;
    std::unique_ptr<icu::TimeZone> savedZone_;
};

TEST_F(StatusToolTip, ExplainsTheLastFailureThenTellsTheForecastOfTheFirstToRunOut) {
    // 2026-03-02 09:05:00 UTC, a Monday
    const WallTime success{std::chrono::seconds{1'772'442'300}};
    const std::string failure = "Codex usage is temporarily unavailable.";
    const QString greeting = "Tallyfin \u2014 Your Codex usage. At a glance.";
    const AllowanceForecast weekLasts{AllowanceWindow::weekly, {}};
    const AllowanceForecast weekOnWednesday{AllowanceWindow::weekly, {2 * 86'400.0}};
    const AllowanceForecast weekSoon{AllowanceWindow::weekly, {3.5 * 3600}};
    const AllowanceForecast fiveHoursSoon{AllowanceWindow::fiveHour, {20 * 60.0}};
    const AllowanceForecast fiveHoursLast{AllowanceWindow::fiveHour, {}};
    struct Case {
        std::optional<std::string> error;
        std::optional<WallTime> lastSuccess;
        std::optional<AllowanceForecast> forecast;
        QString expected;
    };
    // The last argument is the current time, here the same instant as the last success. Without an
    // error the greeting shows even when a last success is known; the refresh time is added only
    // after a failure. A weekly forecast two days from that Monday morning names Wed at the same
    // time, 3.5 hours reads as 3 hours, and an empty second field reads as lasts until reset.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, greeting},
        {std::nullopt, success, std::nullopt, greeting},
        {failure, std::nullopt, std::nullopt, "Codex usage is temporarily unavailable."},
        {failure, success, std::nullopt,
         "Codex usage is temporarily unavailable. Last successful refresh: Mar 2, 2026, "
         "9:05\u202FAM."},
        {std::nullopt, success, weekLasts,
         greeting + "\nWeekly allowance at this pace: lasts until reset"},
        {std::nullopt, success, weekOnWednesday,
         greeting + "\nWeekly allowance at this pace: runs out Wed 9:05\u202FAM"},
        {failure, std::nullopt, weekSoon,
         "Codex usage is temporarily unavailable.\nWeekly allowance at this pace: runs out in 3 "
         "hours"},
        {std::nullopt, success, fiveHoursSoon,
         greeting + "\n5-hour allowance at this pace: runs out in 20 minutes"},
        {std::nullopt, success, fiveHoursLast,
         greeting + "\n5-hour allowance at this pace: lasts until reset"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        EXPECT_EQ(statusToolTip(c.error, c.lastSuccess, c.forecast, success), c.expected);
    }
}

}  // namespace
}  // namespace tallyfin
