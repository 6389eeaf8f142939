/*
 * Checks three date texts against a fixed reference: the abbreviated date with a short time; a
 * relative phrase that says now, yesterday or tomorrow or else counts the largest whole unit; and
 * an upcoming moment that is relative within one day and a weekday with a time beyond it.
 */
#include "platform/format/date_text.h"

#include <gtest/gtest.h>

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

// A fixed instant, so no phrase depends on the clock.
constexpr WallTime reference = WallTime{std::chrono::seconds{1'772'442'000}};

TEST(DateTextTest, AbbreviatedDateWithShortTime) {
    // The space before AM is U+202F, a narrow no-break space, not an ordinary one; 0.0 is the
    // epoch given as seconds in a double.
    EXPECT_EQ(abbreviatedDateTime(reference), "Mar 2, 2026, 9:00\u202FAM");
    EXPECT_EQ(abbreviatedDateTime(0.0), "Jan 1, 1970, 12:00\u202FAM");
}

TEST(DateTextTest, RelativePhraseUsesNamedFormsAndTheLargestUnit) {
    const struct {
        std::chrono::seconds offset;
        const char* phrase;
    } cases[] = {
        {0s, "now"},
        {-59s, "now"},
        {-60s, "1 minute ago"},
        {-5min, "5 minutes ago"},
        {-3h, "3 hours ago"},
        {-30h, "yesterday"},
        {30h, "tomorrow"},
        {-3 * 24h, "3 days ago"},
        {2h, "in 2 hours"},
        {-14 * 24h, "2 weeks ago"},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.offset.count());
        // Anything under a minute either way is "now", while -30 h and 30 h are named as yesterday
        // and tomorrow rather than counted in hours.
        EXPECT_EQ(relativePhrase(reference + sample.offset, reference), sample.phrase);
    }
}

TEST(DateTextTest, UpcomingMomentIsRelativeWithinADayAndAWeekdayBeyond) {
    // The reference is a Monday, 9:00 AM.
    const struct {
        double seconds;
        const char* phrase;
    } cases[] = {
        {-30, "now"},
        {59, "now"},
        {2 * 3600 + 59 * 60, "in 2 hours"},
        {86'399, "in 23 hours"},
        {86'400, "Tue 9:00\u202FAM"},
        {3 * 86'400 + 6 * 3600 + 40 * 60, "Thu 3:40\u202FPM"},
        {1e300, "Mon 8:00\u202FAM"},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.seconds);
        // 86 399 s is still "in 23 hours", with hours rounded down; 86 400 s, a full day, switches
        // to the weekday and time.
        EXPECT_EQ(upcomingMoment(sample.seconds, reference), sample.phrase);
    }
}

}  // namespace
}  // namespace tallyfin
