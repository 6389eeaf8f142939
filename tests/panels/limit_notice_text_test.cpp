/*
 * Checks that each limit alert becomes the expected desktop notice: its title, its body of window
 * figures, its urgency and its topic. Missing figures drop their part of the body.
 */
#include "panels/limit_notice_text.h"

#include <gtest/gtest.h>

namespace tallyfin {
namespace {

using Kind = LimitAlert::Kind;
// Shorthands that keep the table rows short; only limit-reached alerts are critical.
constexpr auto normal = DesktopNotice::Urgency::normal;
constexpr auto critical = DesktopNotice::Urgency::critical;

// Worked cases: 4320 s reads as 1h 12m, 9.5% rounds to 10%, and 30 s shows as 0m. An alert with no
// window and no figures gets an empty body and the topic "limit". A missing percent or reset time
// drops only its own clause.
TEST(LimitNoticeTextTest, SaysWhatHappenedThenTheWindowsFiguresUnderTheWindowsTopic) {
    const struct {
        LimitAlert alert;
        DesktopNotice notice;
    } cases[] = {
        {{Kind::runningLow, AllowanceWindow::fiveHour, 8, 4320},
         {"Codex allowance running low", "5-hour allowance: 8% left, resets in 1h 12m", normal,
          "5-hour"}},
        {{Kind::runningLow, AllowanceWindow::weekly, 9.5, 2 * 86'400 + 5 * 3600},
         {"Codex allowance running low", "Weekly allowance: 10% left, resets in 2d 5h", normal,
          "weekly"}},
        {{Kind::limitReached, AllowanceWindow::fiveHour, 0, 30},
         {"Codex usage limit reached", "5-hour allowance: 0% left, resets in 0m", critical,
          "5-hour"}},
        {{Kind::limitReached, std::nullopt, std::nullopt, std::nullopt},
         {"Codex usage limit reached", "", critical, "limit"}},
        {{Kind::allowanceReset, AllowanceWindow::fiveHour, 100, 5 * 3600},
         {"Your 5-hour allowance has reset.", "5-hour allowance: 100% left, resets in 5h 0m",
          normal, "5-hour"}},
        {{Kind::allowanceReset, AllowanceWindow::weekly, 97, std::nullopt},
         {"Your weekly allowance has reset.", "Weekly allowance: 97% left", normal, "weekly"}},
        {{Kind::allowanceReset, AllowanceWindow::weekly, std::nullopt, 600},
         {"Your weekly allowance has reset.", "Weekly allowance: resets in 10m", normal, "weekly"}},
    };
    for (const auto& sample : cases) {
        // Bodies differ between cases, so they identify the failing row.
        SCOPED_TRACE(sample.notice.body);
        EXPECT_EQ(limitNotice(sample.alert), sample.notice);
    }
}

}  // namespace
}  // namespace tallyfin
