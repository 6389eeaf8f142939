/*
 * Checks the app's formatted text under many locales against exact expected strings. Each case
 * first resolves a catalogue language and an LC_TIME value to a locale name with formatLocaleName,
 * makes that locale current with useFormatLocale, then formats one fixed moment, relative phrases,
 * countdowns and a percentage, and compares every string. The plural and percent tests call
 * useFormatLocale with a locale name directly and skip the resolution step. TearDown resets the
 * locale after each test, so no test depends on another's choice.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "fixed_locale.h"
#include "platform/format/countdown_formatter.h"
#include "platform/format/date_text.h"
#include "platform/format/format_locale.h"
#include "platform/format/percent_text.h"

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

// Monday 2 March 2026, 9:00 UTC.
constexpr WallTime reference = WallTime{std::chrono::seconds{1'772'442'000}};

// Each test picks a format locale; the next one starts from US English again.
class LocalizedFormatsTest : public testing::Test {
protected:
    void TearDown() override { useUsEnglishAndUtc(); }
};

// One panel's worth of strings, in the order the loop builds them, so each case's braced list must
// keep this field order. The trailing comments name the call behind each field, and sample values
// in US English where the field has one.
struct Shown {
    std::string resetMoment;     // abbreviatedDateTime(reference)
    std::string fiveMinutesAgo;  // relativePhrase
    std::string now;             // relativePhrase of the same moment
    std::string inTwoHours;      // upcomingMoment within the day
    std::string inThreeDays;     // upcomingMoment beyond it: weekday and time
    std::string countdownHours;  // 1h 58m
    std::string countdownDays;   // 2d 5h
    std::string percentage;      // 73%
};

// The catalogue's language and the session's LC_TIME, the locale they give, and what a panel
// shows in it. Without a catalogue the app speaks English, in the session's regional formats
// where ICU has English for that region; a region ICU has no such combination for (German in
// the US) leaves the language's own formats.
TEST_F(LocalizedFormatsTest, EachLanguageFormatsInItsOwnWordsAndDigits) {
    // The expected strings hold the exact code points the formatters produce, such as U+202F
    // before AM and U+00A0 before a percent sign, so an ordinary space in their place fails the
    // comparison. The last row shows that an LC_TIME of C leaves the catalogue's zh_CN unchanged.
    const struct {
        const char* language;
        const char* timeLocale;
        const char* locale;
        Shown shown;
    } cases[] = {
        {"",
         "en_US.UTF-8",
         "en_US",
         {"Mar 2, 2026, 9:00\u202FAM", "5 minutes ago", "now", "in 2 hours", "Thu 9:00\u202FAM",
          "1h 58m", "2d 5h", "73%"}},
        {"",
         "nl_NL.UTF-8",
         "en_NL",
         {"2 Mar 2026, 09:00", "5 minutes ago", "now", "in 2 hours", "Thu 09:00", "1h 58m", "2d 5h",
          "73%"}},
        {"de",
         "de_DE.UTF-8",
         "de_DE",
         {"02.03.2026, 09:00", "vor 5 Minuten", "jetzt", "in 2 Stunden", "Do., 09:00",
          "1 Std., 58 Min.", "2 Tg., 5 Std.", "73\u00A0%"}},
        {"de",
         "de_AT.UTF-8",
         "de_AT",
         {"02.03.2026, 09:00", "vor 5 Minuten", "jetzt", "in 2 Stunden", "Do., 09:00",
          "1 Std., 58 Min.", "2 Tg., 5 Std.", "73\u00A0%"}},
        {"de",
         "en_US.UTF-8",
         "de",
         {"02.03.2026, 09:00", "vor 5 Minuten", "jetzt", "in 2 Stunden", "Do., 09:00",
          "1 Std., 58 Min.", "2 Tg., 5 Std.", "73\u00A0%"}},
        {"fr",
         "fr_FR.UTF-8",
         "fr_FR",
         {"2 mars 2026, 09:00", "il y a 5 minutes", "maintenant", "dans 2 heures", "jeu. 09:00",
          "1\u202Fh 58\u00A0min", "2\u202Fj 5\u202Fh", "73\u00A0%"}},
        {"es",
         "es_ES.UTF-8",
         "es_ES",
         {"2 mar 2026, 9:00", "hace 5 minutos", "ahora", "dentro de 2 horas", "jue, 9:00",
          "1 h 58 min", "2 d 5 h", "73\u00A0%"}},
        {"pt_BR",
         "pt_BR.UTF-8",
         "pt_BR",
         {"2 de mar. de 2026, 09:00", "há 5 minutos", "agora", "em 2 horas", "qui., 09:00",
          "1 h 58 min", "2 dias 5 h", "73%"}},
        {"it",
         "it_IT.UTF-8",
         "it_IT",
         {"2 mar 2026, 09:00", "5 minuti fa", "ora", "tra 2 ore", "gio 09:00", "1 h 58 min",
          "2 giorni 5 h", "73%"}},
        {"pl",
         "pl_PL.UTF-8",
         "pl_PL",
         {"2 mar 2026, 09:00", "5 minut temu", "teraz", "za 2 godziny", "czw., 09:00",
          "1 godz. i 58 min", "2 doby i 5 godz.", "73%"}},
        {"ru",
         "ru_RU.UTF-8",
         "ru_RU",
         {"2 мар. 2026\u202Fг., 09:00", "5 минут назад", "сейчас", "через 2 часа", "чт 09:00",
          "1 ч 58 мин", "2 дн. 5 ч", "73\u00A0%"}},
        {"uk",
         "uk_UA.UTF-8",
         "uk_UA",
         {"2 бер. 2026\u202Fр., 09:00", "5 хвилин тому", "зараз", "через 2 години", "чт 09:00",
          "1 год і 58 хв", "2 дн. і 5 год", "73%"}},
        {"ja",
         "ja_JP.UTF-8",
         "ja_JP",
         {"2026/03/02 9:00", "5 分前", "今", "2 時間後", "9:00 (木)", "1 時間58 分", "2 日5 時間",
          "73%"}},
        {"zh_CN",
         "zh_CN.UTF-8",
         "zh_CN",
         {"2026年3月2日 09:00", "5分钟前", "现在", "2小时后", "周四09:00", "1小时58分钟",
          "2天5小时", "73%"}},
        {"ko",
         "ko_KR.UTF-8",
         "ko_KR",
         {"2026. 3. 2. 오전 9:00", "5분 전", "지금", "2시간 후", "(목) 오전 9:00", "1시간 58분",
          "2일 5시간", "73%"}},
        {"ar",
         "ar_EG.UTF-8",
         "ar_EG",
         {"٠٢\u200F/٠٣\u200F/٢٠٢٦، ٩:٠٠ ص", "قبل ٥ دقائق", "الآن", "خلال ساعتين", "الخميس ٩:٠٠ ص",
          "١ س و٥٨ د", "يومان و٥ س", "٧٣٪\u061C"}},
        {"zh_CN",
         "C",
         "zh_CN",
         {"2026年3月2日 09:00", "5分钟前", "现在", "2小时后", "周四09:00", "1小时58分钟",
          "2天5小时", "73%"}},
    };
    for (const auto& sample : cases) {
        // All rows share one test body, so the trace names the row in any failure.
        SCOPED_TRACE(std::string(sample.language) + " under LC_TIME=" + sample.timeLocale);
        // The resolved name is checked on its own, so a wrong locale fails here even where its
        // formats happen to match those of the right one.
        const std::string locale = formatLocaleName(sample.language, sample.timeLocale);
        EXPECT_EQ(locale, sample.locale);
        useFormatLocale(locale);
        // Worked values: 118 * 60 = 7080 s is 1 h 58 min, and 2 * 86400 + 5 * 3600 = 190800 s is 2
        // days 5 hours. Two hours ahead stays within the day and reads as a relative phrase. Three
        // days from Monday 9:00 is Thursday 9:00 and reads as weekday and time. The same moment
        // passed twice gives each language's word for now.
        const Shown shown{
            abbreviatedDateTime(reference),
            relativePhrase(reference - 5min, reference),
            relativePhrase(reference, reference),
            upcomingMoment(2 * 3600.0, reference),
            upcomingMoment(3 * 86400.0, reference),
            CountdownFormatter::string(118 * 60.0),
            CountdownFormatter::string(2 * 86400.0 + 5 * 3600.0),
            percentText(73),
        };
        // Each field has its own expectation, so one row with several wrong strings reports every
        // one of them, not only the first.
        EXPECT_EQ(shown.resetMoment, sample.shown.resetMoment);
        EXPECT_EQ(shown.fiveMinutesAgo, sample.shown.fiveMinutesAgo);
        EXPECT_EQ(shown.now, sample.shown.now);
        EXPECT_EQ(shown.inTwoHours, sample.shown.inTwoHours);
        EXPECT_EQ(shown.inThreeDays, sample.shown.inThreeDays);
        EXPECT_EQ(shown.countdownHours, sample.shown.countdownHours);
        EXPECT_EQ(shown.countdownDays, sample.shown.countdownDays);
        EXPECT_EQ(shown.percentage, sample.shown.percentage);
    }
}

// The counts where these languages change the noun's form: 1, 2 to 4, 5 and up, and 21 again
// like 1 (Arabic has its own dual and its 3 to 10).
TEST_F(LocalizedFormatsTest, PluralFormsFollowEachLanguagesRules) {
    // Counts 1, 2, 5 and 21 each fall in a different plural category. Polish puts 21 with 5 ("21
    // minut"), while Russian and Ukrainian put it with 1 ("21 минуту").
    const struct {
        const char* locale;
        int count;
        const char* minutesAgo;
        const char* inHours;
        const char* countdownMinutes;
        const char* countdownDays;
    } cases[] = {
        {"pl", 1, "1 minutę temu", "za 1 godzinę", "1 min", "1 doba i 0 godz."},
        {"pl", 2, "2 minuty temu", "za 2 godziny", "2 min", "2 doby i 0 godz."},
        {"pl", 5, "5 minut temu", "za 5 godzin", "5 min", "5 dób i 0 godz."},
        {"pl", 21, "21 minut temu", "za 21 godzin", "21 min", "21 dób i 0 godz."},
        {"ru", 1, "1 минуту назад", "через 1 час", "1 мин", "1 дн. 0 ч"},
        {"ru", 2, "2 минуты назад", "через 2 часа", "2 мин", "2 дн. 0 ч"},
        {"ru", 5, "5 минут назад", "через 5 часов", "5 мин", "5 дн. 0 ч"},
        {"ru", 21, "21 минуту назад", "через 21 час", "21 мин", "21 дн. 0 ч"},
        {"uk", 1, "1 хвилину тому", "через 1 годину", "1 хв", "1 дн. і 0 год"},
        {"uk", 2, "2 хвилини тому", "через 2 години", "2 хв", "2 дн. і 0 год"},
        {"uk", 5, "5 хвилин тому", "через 5 годин", "5 хв", "5 дн. і 0 год"},
        {"uk", 21, "21 хвилину тому", "через 21 годину", "21 хв", "21 дн. і 0 год"},
        {"ar", 1, "قبل دقيقة واحدة", "خلال ساعة واحدة", "١ د", "يوم و٠ س"},
        {"ar", 2, "قبل دقيقتين", "خلال ساعتين", "٢ د", "يومان و٠ س"},
        {"ar", 5, "قبل ٥ دقائق", "خلال ٥ ساعات", "٥ د", "٥ أيام و٠ س"},
        {"ar", 21, "قبل ٢١ دقيقة", "خلال ٢١ ساعة", "٢١ د", "٢١ يومًا و٠ س"},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(std::string(sample.locale) + " " + std::to_string(sample.count));
        useFormatLocale(sample.locale);
        // Minutes before reference give the past phrase. Hours after it give the future phrase.
        EXPECT_EQ(relativePhrase(reference - std::chrono::minutes(sample.count), reference),
                  sample.minutesAgo);
        EXPECT_EQ(relativePhrase(reference + std::chrono::hours(sample.count), reference),
                  sample.inHours);
        // count * 60 seconds stays below an hour, so only minutes show. count * 86400 is whole
        // days, so the zero hour part is still shown after the day part.
        EXPECT_EQ(CountdownFormatter::string(sample.count * 60.0), sample.countdownMinutes);
        EXPECT_EQ(CountdownFormatter::string(sample.count * 86400.0), sample.countdownDays);
    }
}

// German groups thousands elsewhere, yet 12345.5 shows as 12346 with no separator. -0.4 rounds to
// 0 with no minus sign. NaN gives "--" with no percent sign.
TEST_F(LocalizedFormatsTest, PercentagesKeepWholeNumbersWithoutSeparators) {
    useFormatLocale("de_DE");
    EXPECT_EQ(percentText(12345.5), "12346\u00A0%");
    EXPECT_EQ(percentText(-0.4), "0\u00A0%");
    EXPECT_EQ(percentText(std::numeric_limits<double>::quiet_NaN()), "--");
}

}  // namespace
}  // namespace tallyfin
