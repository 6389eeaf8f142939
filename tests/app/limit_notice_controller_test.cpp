/*
 * Drives a usage view model, and the limit notice controller that watches it, through virtual
 * time. Each held fetch is finished with a scripted usage record or error, and the test checks the
 * desktop notices that are recorded. run() takes every step the same way: it lets the step's time
 * pass, makes sure one fetch is pending, finishes it, drains the queue and compares only the
 * notices that step added.
 */
#include "app/limit_notice_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "fake_login_items.h"
#include "held_fetch_runner.h"
#include "recording_notifier.h"
#include "virtual_main_queue.h"

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

// Window lengths in seconds: 5 × 3,600 for the 5-hour window and 7 × 86,400 for the week.
constexpr double fiveHours = 18'000;
constexpr double week = 604'800;
// Virtual time starts here, so every reset time is an offset from it and the steps' times count
// from it too.
const double start = unixSeconds(VirtualMainQueue::defaultWallStart);

// A record with a 5-hour window `used` percent used that resets at `resetAt`, beside a weekly
// window `weeklyUsed` percent used that resets two and a half days from the start.
CodexUsage recordOf(double used, double resetAt, bool limitReached = false,
                    double weeklyUsed = 40) {
    // The two leading flags are set opposite each other from limitReached. The weekly window
    // resets at start + 216,000 s, which is 2.5 days in.
    return CodexUsage{
        RateLimit{!limitReached, limitReached, UsageWindow{used, fiveHours, std::nullopt, resetAt},
                  UsageWindow{weeklyUsed, week, std::nullopt, start + 2.5 * 86'400}},
        std::nullopt};
}

constexpr auto normal = DesktopNotice::Urgency::normal;
constexpr auto critical = DesktopNotice::Urgency::critical;

struct Step {
    const char* name;
    std::chrono::seconds after;  // since the step before
    FetchOutcome outcome;
    std::vector<DesktopNotice> notices;
};

class LimitNoticeControllerTest : public testing::Test {
protected:
    // Lets each step's time pass, ends a refresh with its outcome and checks what was told.
    void run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            queue_.advance(step.after);
            queue_.runUntilIdle();
            // After the queue runs, the view model may already have a fetch pending. A refresh is
            // asked for only when none is.
            if (fetches_.inFlight() == 0) {
                viewModel_->refresh();
            }
            ASSERT_EQ(fetches_.inFlight(), 1u);
            const std::size_t before = notifier_.notices.size();
            fetches_.finish(step.outcome);
            // The controller reacts on the queue, so the queue must run before the notices are
            // read.
            queue_.runUntilIdle();
            const std::vector<DesktopNotice> told(
                notifier_.notices.begin() + static_cast<std::ptrdiff_t>(before),
                notifier_.notices.end());
            EXPECT_EQ(told, step.notices);
        }
    }

    VirtualMainQueue queue_;
    HeldFetchRunner fetches_;
    FakeLoginItems loginItems_;
    RecordingNotifier notifier_;
    // Members start in declaration order. The queue, runner and login items exist before the view
    // model, and the view model exists before the controller.
    std::shared_ptr<UsageViewModel> viewModel_ =
        UsageViewModel::create(UsageViewModelEnvironment{queue_, queue_, fetches_, loginItems_});
    std::shared_ptr<LimitNoticeController> controller_ =
        LimitNoticeController::create(viewModel_, queue_, notifier_);
};

TEST_F(LimitNoticeControllerTest, WarnsOncePerWindowAtTenPercentLeft) {
    // 72 minutes after start. Five minutes in, 4,320 − 300 = 4,020 s remain, shown as 1h 7m.
    const double firstReset = start + 72 * 60;
    const double nextReset = firstReset + fiveHours;
    // A warning goes out once per window and tag, and a failed refresh does not clear that. At
    // start + 7,680 s the next window has 22,320 − 7,680 = 14,640 s (4h 4m) left. At start + 7,980
    // s the weekly window has 208,020 s left, shown as 2d 9h.
    run({
        {"11 % left", 0s, recordOf(89, firstReset), {}},
        {"10 % left",
         5min,
         recordOf(90, firstReset),
         {{"Codex allowance running low", "5-hour allowance: 10% left, resets in 1h 7m", normal,
           "5-hour"}}},
        {"9 % left a minute later", 1min, recordOf(91, firstReset), {}},
        {"a failed refresh", 1min, FetchError{CodexUsageError::serverError}, {}},
        {"still 9 % left", 1min, recordOf(91, firstReset), {}},
        {"the next window, at 8 % left",
         2h,
         recordOf(92, nextReset),
         {{"Codex allowance running low", "5-hour allowance: 8% left, resets in 4h 4m", normal,
           "5-hour"}}},
        {"the weekly allowance at 10 % left",
         5min,
         recordOf(92, nextReset, false, 90),
         {{"Codex allowance running low", "Weekly allowance: 10% left, resets in 2d 9h", normal,
           "weekly"}}},
        {"both again", 5min, recordOf(93, nextReset, false, 91), {}},
    });
}

TEST_F(LimitNoticeControllerTest, TellsTheLimitOnceAndTheResetAfterIt) {
    const double firstReset = start + 72 * 60;
    const double nextReset = firstReset + fiveHours;
    // No second limit notice comes while the reset time stays the same, even if the flag drops and
    // returns. At start + 4,800 s the record carries the next reset, 17,520 s (4h 52m) away.
    run({
        {"20 % left", 0s, recordOf(80, firstReset), {}},
        // The limit's notice names what is left, so no word of running low comes with it.
        {"the limit reached",
         5min,
         recordOf(100, firstReset, true),
         {{"Codex usage limit reached", "5-hour allowance: 0% left, resets in 1h 7m", critical,
           "5-hour"}}},
        {"still at the limit", 5min, recordOf(100, firstReset, true), {}},
        {"the flag gone and back in the same window", 5min, recordOf(100, firstReset, false), {}},
        {"and back", 5min, recordOf(100, firstReset, true), {}},
        {"the window reset",
         1h,
         recordOf(3, nextReset),
         {{"Your 5-hour allowance has reset.", "5-hour allowance: 97% left, resets in 4h 52m",
           normal, "5-hour"}}},
        {"the new window", 5min, recordOf(4, nextReset), {}},
    });
}

TEST_F(LimitNoticeControllerTest, TheFirstRecordSpeaksOnlyPastAThreshold) {
    // A first record already at the limit is told at once, 600 s before its reset.
    run({
        {"at start, at the limit",
         0s,
         recordOf(100, start + 600, true),
         {{"Codex usage limit reached", "5-hour allowance: 0% left, resets in 10m", critical,
           "5-hour"}}},
    });
    // A separate queue, runner and notifier. refresh() is never called, so the fetch finished here
    // is the one pending once the queue has run.
    VirtualMainQueue queue;
    HeldFetchRunner fetches;
    RecordingNotifier notifier;
    auto viewModel =
        UsageViewModel::create(UsageViewModelEnvironment{queue, queue, fetches, loginItems_});
    auto controller = LimitNoticeController::create(viewModel, queue, notifier);
    queue.runUntilIdle();
    fetches.finish(recordOf(50, start + 600));
    queue.runUntilIdle();
    // 50% used is below every threshold, so a first record there tells nothing.
    EXPECT_TRUE(notifier.notices.empty());
}

}  // namespace
}  // namespace tallyfin
