/*
 * Checks that CountdownFormatter writes the time left until a moment in its two largest units,
 * rounded down, with a moment already past giving "0m". It is tested both from two wall times and
 * from a count of seconds held in a double.
 */
#include "platform/format/countdown_formatter.h"

#include <gtest/gtest.h>

#include <limits>

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

// A fixed instant, so no result depends on the clock.
constexpr WallTime start = WallTime{std::chrono::seconds{1'772'442'000}};

TEST(CountdownFormatterTest, FormatsTheTimeLeftInItsLargestUnits) {
    const struct {
        std::chrono::milliseconds interval;
        const char* text;
    } cases[] = {
        {-30s, "0m"},
        {-2h, "0m"},
        {59'900ms, "0m"},
        {119s, "1m"},
        {45min, "45m"},
        {1h - 1s, "59m"},
        {1h, "1h 0m"},
        {3h + 12min + 59s, "3h 12m"},
        {24h - 1s, "23h 59m"},
        {24h, "1d 0h"},
        {48h + 5h + 59min, "2d 5h"},
        {6 * 24h + 23h + 59min, "6d 23h"},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.interval.count());
        // 59.9 s gives "0m" and 3 h 12 min 59 s gives "3h 12m": time below the smaller unit shown
        // is dropped, not rounded.
        EXPECT_EQ(CountdownFormatter::string(start, start + sample.interval), sample.text);
    }
}

// Infinity and 1e300 are expected to give one and the same text instead of overflowing; minus
// infinity and NaN read as time already past.
TEST(CountdownFormatterTest, IntervalsBeyondAnyMinuteCountStillGiveAText) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {std::numeric_limits<double>::infinity(), "6405119470038038d 18h"},
        {1e300, "6405119470038038d 18h"},
        {-std::numeric_limits<double>::infinity(), "0m"},
        {std::numeric_limits<double>::quiet_NaN(), "0m"},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.seconds);
        EXPECT_EQ(CountdownFormatter::string(sample.seconds), sample.text);
    }
}

}  // namespace
}  // namespace tallyfin
