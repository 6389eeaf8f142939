/*
 * Checks the two date texts: an abbreviated date with a short time, and a relative phrase that
 * names the gap between two wall times.
 */
#include "platform/date_text.h"

#include <gtest/gtest.h>

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

// Fixed wall time shared by both tests, given as seconds since the Unix epoch.
constexpr WallTime reference = WallTime{std::chrono::seconds{1'772'442'000}};

TEST(DateTextTest, AbbreviatedDateWithShortTime) {
    EXPECT_EQ(abbreviatedDateTime(reference), "Mar 2, 2026, 9:00\u202FAM");
    // The epoch itself, passed as 0.0, prints midnight as 12:00 with a narrow no-break space
    // before AM.
    EXPECT_EQ(abbreviatedDateTime(0.0), "Jan 1, 1970, 12:00\u202FAM");
}

// The table shows the boundaries: 59 seconds is still "now", 60 is the first minute, and 30 hours
// either way is named yesterday or tomorrow. Fourteen days reads as 2 weeks.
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
        EXPECT_EQ(relativePhrase(reference + sample.offset, reference), sample.phrase);
    }
}

}  // namespace
}  // namespace tallyfin
