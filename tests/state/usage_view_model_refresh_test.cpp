/*
 * Tests UsageViewModel's refreshing on a virtual queue through ViewModelHarness. A scripted fetch
 * runner finishes a fetch only when a test calls finish, or after answerAfter's delay. The tests
 * cover the first refresh, the five-minute loop and its skipping, and suspend and resume. They
 * also check the order in which an outcome's fields are stored and announced, the
 * refresh-generation stream, the staleness check measured on the boot clock, and that a destroyed
 * view model ends its loop and ignores late outcomes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "view_model_harness.h"

namespace tallyfin {
namespace {

using namespace std::chrono_literals;
using BootTime = VirtualMainQueue::BootTime;

const CodexUsage someUsage = usageRecord(usageWindow(20.0), usageWindow(40.0));
const CodexUsage otherUsage = usageRecord(usageWindow(30.0), usageWindow(50.0));
// A failure outcome, reused where only a failure is needed.
const FetchOutcome networkFailure = FetchError{CodexUsageError::networkUnavailable};

class UsageViewModelRefreshTest : public testing::Test, protected ViewModelHarness {
protected:
    // Created before each test body, so its initial refresh is already posted but not yet run.
    std::shared_ptr<UsageViewModel> viewModel = makeViewModel();
};

// Creating the view model starts no fetch; the first queue turn starts one at boot time 0 and
// stamps the attempt.
TEST_F(UsageViewModelRefreshTest, InitialRefreshWaitsForTheFirstTurnOfTheQueue) {
    EXPECT_TRUE(fetches.startTimes().empty());
    EXPECT_FALSE(viewModel->isRefreshing());

    queue.runUntilIdle();

    EXPECT_EQ(fetches.startTimes(), std::vector<BootTime>{0s});
    EXPECT_TRUE(viewModel->isRefreshing());
    EXPECT_EQ(viewModel->lastRefreshAttempt(), queue.now());
}

struct ScheduleCase {
    const char* name;
    std::chrono::seconds fetchDuration;
    std::optional<std::chrono::seconds> panelRefreshAt;
    std::vector<BootTime> expectedStarts;
};

// With 7 s fetches, the first pass comes 300 s from start, and each later pass 300 s after the
// previous automatic fetch ends: 307 + 300 = 607, 614 + 300 = 914. A panel refresh at 295 s is
// still in flight at 300 s, so that pass is skipped and the next comes at 600, then 607 + 300 =
// 907.
TEST(UsageViewModelRefresh, AutomaticRefreshesFollowThePreviousOneByFiveMinutes) {
    const ScheduleCase cases[] = {
        {"each pass waits from the end of the last automatic fetch",
         7s,
         std::nullopt,
         {0s, 300s, 607s, 914s}},
        {"a panel refresh does not move the schedule", 7s, 100s, {0s, 100s, 300s, 607s, 914s}},
        {"a pass that meets a panel refresh in flight skips to the next pass",
         7s,
         295s,
         {0s, 295s, 600s, 907s}},
    };
    for (const ScheduleCase& scheduleCase : cases) {
        SCOPED_TRACE(scheduleCase.name);
        ViewModelHarness harness;
        harness.fetches.answerAfter(scheduleCase.fetchDuration, someUsage);
        const auto subject = harness.makeViewModel();

        if (scheduleCase.panelRefreshAt) {
            harness.queue.advance(*scheduleCase.panelRefreshAt);
            subject->refresh();
        }
        // Runs every case to boot time 1000 s.
        harness.queue.advance(1000s - harness.queue.bootTime());

        EXPECT_EQ(harness.fetches.startTimes(), scheduleCase.expectedStarts);
    }
}

// The first fetch ends at 2 s; suspending at 100 s for ten minutes passes the 300 s pass. On
// resume at 700 s one fetch starts at once.
TEST_F(UsageViewModelRefreshTest, SuspendLongerThanTheIntervalRefreshesOnResume) {
    fetches.answerAfter(2s, someUsage);
    queue.advance(100s);

    queue.suspend(10min);

    EXPECT_EQ(fetches.startTimes(), (std::vector<BootTime>{0s, 700s}));
}

// The initial fetch was never answered, so it is still in flight at 5 s.
TEST_F(UsageViewModelRefreshTest, SecondRefreshWhileOneIsInFlightChangesNothing) {
    queue.runUntilIdle();
    queue.advance(5s);
    const ObservedState before = ObservedState::of(*viewModel);
    int announcements = 0;
    const Subscription counting = viewModel->subscribeWillChange([&] { ++announcements; });
    bool doneAtOnce = false;

    viewModel->refresh([&] { doneAtOnce = true; });

    // The second call's completion runs at once, with no announcement, no changed state and no new
    // fetch.
    EXPECT_TRUE(doneAtOnce);
    EXPECT_EQ(announcements, 0);
    EXPECT_EQ(ObservedState::changes(before, ObservedState::of(*viewModel)), "");
    EXPECT_EQ(fetches.startTimes().size(), 1u);
}

struct OutcomeCase {
    const char* name;
    std::vector<FetchOutcome> earlierOutcomes;
    FetchOutcome outcome;
    std::vector<std::string> expectedStores;
    std::optional<std::string> expectedError;
    std::optional<CodexUsage> expectedUsage;
    std::int64_t expectedGeneration;
};

TEST(UsageViewModelRefresh, OutcomeIsStoredFieldByFieldInOrder) {
    // An empty entry marks a field stored with a value equal to the one it held, as usage is for
    // an equal record below.
    const std::vector<std::string> successStores = {"isRefreshing",
                                                    "lastRefreshAttempt",
                                                    "usage",
                                                    "refreshGeneration",
                                                    "lastSuccessfulRefresh",
                                                    "",  // refreshError was none already
                                                    "isRefreshing"};
    const std::vector<std::string> failureStores = {"isRefreshing", "lastRefreshAttempt",
                                                    "refreshError", "isRefreshing"};
    // The generation counts successes only: it is 1 after one success, and stays 2 when a failure
    // follows two.
    const OutcomeCase cases[] = {
        {"first success", {}, someUsage, successStores, std::nullopt, someUsage, 1},
        {"success after a failure clears the error",
         {networkFailure},
         someUsage,
         {"isRefreshing", "lastRefreshAttempt", "usage", "refreshGeneration",
          "lastSuccessfulRefresh", "refreshError", "isRefreshing"},
         std::nullopt,
         someUsage,
         1},
        {"success with an equal record still stores it",
         {someUsage},
         someUsage,
         {"isRefreshing", "lastRefreshAttempt", "", "refreshGeneration", "lastSuccessfulRefresh",
          "", "isRefreshing"},
         std::nullopt,
         someUsage,
         2},
        {"failure before any success",
         {},
         networkFailure,
         failureStores,
         "Codex could not be reached. The latest usage is still shown.",
         std::nullopt,
         0},
        {"failure after a success keeps the record",
         {someUsage, otherUsage},
         FetchError{CodexAuthError::notFound},
         failureStores,
         "Codex authentication not found. Sign in to Codex first.",
         otherUsage,
         2},
        {"a helper that cannot be started names a broken install",
         {someUsage},
         FetchError{FetchHelperError::notStarted},
         failureStores,
         "Tallyfin's fetch helper is missing or broken; reinstall Tallyfin.",
         someUsage,
         1},
        {"cancellation has no message of its own",
         {},
         FetchError{FetchCancelled{}},
         failureStores,
         "The latest refresh failed.",
         std::nullopt,
         0},
    };
    for (const OutcomeCase& outcomeCase : cases) {
        SCOPED_TRACE(outcomeCase.name);
        ViewModelHarness harness;
        const auto subject = harness.makeViewModel();
        ChangeRecorder recorder(*subject);
        std::vector<FetchOutcome> outcomes = outcomeCase.earlierOutcomes;
        outcomes.push_back(outcomeCase.outcome);
        ObservedState atStart;
        WallTime attempt;
        // Only the last outcome is observed: state and recorder are reset just before it. Each
        // fetch ends 7 s after its attempt, and 100 s separate attempts so their stamps differ.
        for (std::size_t index = 0; index < outcomes.size(); ++index) {
            const bool observed = index + 1 == outcomes.size();
            if (observed) {
                atStart = ObservedState::of(*subject);
                recorder.clear();
            }
            // The first outcome answers the initial refresh and the rest answer panel refreshes.
            if (index == 0) {
                harness.queue.runUntilIdle();
            } else {
                subject->refresh();
            }
            attempt = harness.queue.now();
            harness.queue.advance(7s);
            harness.fetches.finish(outcomes[index]);
            harness.queue.runUntilIdle();
            if (!observed) {
                harness.queue.advance(100s);
            }
        }

        const std::vector<std::string> stores = recorder.storedFields();
        EXPECT_EQ(stores, outcomeCase.expectedStores);
        EXPECT_EQ(subject->refreshError(), outcomeCase.expectedError);
        EXPECT_EQ(subject->usage(), outcomeCase.expectedUsage);
        EXPECT_EQ(subject->refreshGeneration(), outcomeCase.expectedGeneration);
        EXPECT_FALSE(subject->isRefreshing());
        EXPECT_EQ(subject->lastRefreshAttempt(), attempt);
        if (std::holds_alternative<CodexUsage>(outcomeCase.outcome)) {
            // A success is stamped when its outcome arrives, 7 s after the attempt; a failure
            // leaves the stamp as it was.
            EXPECT_EQ(subject->lastSuccessfulRefresh(), attempt + 7s);
        } else {
            EXPECT_EQ(subject->lastSuccessfulRefresh(), atStart.lastSuccessfulRefresh);
        }
    }
}

TEST_F(UsageViewModelRefreshTest, GenerationStreamGivesTheCurrentValueThenEachNewOne) {
    std::vector<std::int64_t> early;
    std::vector<std::int64_t> storedWhenAnnounced;
    // The subscriber is called once at once with the current value, then on each change.
    const Subscription earlySubscription = viewModel->subscribeRefreshGeneration([&](auto value) {
        early.push_back(value);
        storedWhenAnnounced.push_back(viewModel->refreshGeneration());
    });
    fetches.answerAfter(1s, someUsage);
    queue.advance(10s);
    viewModel->refresh();
    queue.advance(10s);
    fetches.answerAfter(1s, networkFailure);
    viewModel->refresh();
    queue.advance(10s);

    std::vector<std::int64_t> late;
    const Subscription lateSubscription =
        viewModel->subscribeRefreshGeneration([&](auto value) { late.push_back(value); });

    EXPECT_EQ(early, (std::vector<std::int64_t>{0, 1, 2}));
    // Each new value is announced before it is stored: the getter still returns the old one. The
    // failure announces nothing.
    EXPECT_EQ(storedWhenAnnounced, (std::vector<std::int64_t>{0, 0, 1}));
    EXPECT_EQ(late, std::vector<std::int64_t>{2});
}

struct StaleCase {
    const char* name;
    bool firstRefreshEnds;
    std::chrono::nanoseconds elapsed;  // on the boot clock, which the wall clock follows
    std::chrono::hours wallClockStep;  // then the wall clock is set this far, either way
    bool expectRefresh;
};

// The last attempt's age is the boot clock's: stepping the wall clock, as NTP fixing a wrong
// clock or a user does, never decides whether the panel refreshes.
TEST(UsageViewModelRefresh, RefreshIfStaleRefreshesOnlyAfterMoreThanAMinute) {
    constexpr auto threeDays = std::chrono::hours{72};
    const StaleCase cases[] = {
        {"exactly 60 s after the last attempt", true, 60s, 0h, false},
        {"60.001 s after the last attempt", true, 60'001ms, 0h, true},
        {"a refresh is still in flight", false, 120s, 0h, false},
        {"2 minutes on, the wall clock set back an hour", true, 120s, -1h, true},
        {"2 minutes on, the wall clock set back 3 days", true, 120s, -threeDays, true},
        {"30 s on, the wall clock set back 3 days", true, 30s, -threeDays, false},
        {"2 minutes on, the wall clock set forward 3 days", true, 120s, threeDays, true},
        {"30 s on, the wall clock set forward 3 days", true, 30s, threeDays, false},
    };
    for (const StaleCase& staleCase : cases) {
        SCOPED_TRACE(staleCase.name);
        ViewModelHarness harness;
        const auto subject = harness.makeViewModel();
        harness.queue.runUntilIdle();
        const WallTime firstAttempt = *subject->lastRefreshAttempt();
        // Left unfinished, the first fetch is still in flight, and no refresh starts even after
        // 120 s.
        if (staleCase.firstRefreshEnds) {
            harness.fetches.finish(someUsage);
        }
        harness.queue.advance(staleCase.elapsed);
        // The wall clock is stepped after the boot clock has moved, so only the wall time jumps.
        harness.queue.setWallTime(harness.queue.now() + staleCase.wallClockStep);
        bool done = false;

        subject->refreshIfStale([&] { done = true; });
        // Ends whatever fetch is pending so the completion runs; with none pending, finish does
        // nothing.
        harness.fetches.finish(someUsage);
        harness.queue.runUntilIdle();

        EXPECT_TRUE(done);
        EXPECT_EQ(harness.fetches.startTimes().size(), staleCase.expectRefresh ? 2u : 1u);
        EXPECT_EQ(subject->lastRefreshAttempt() != firstAttempt, staleCase.expectRefresh);
    }
}

// Before any attempt the fetch starts at once, without a queue turn.
TEST(UsageViewModelRefresh, RefreshIfStaleBeforeAnyAttemptRefreshes) {
    ViewModelHarness harness;
    const auto subject = harness.makeViewModel();

    subject->refreshIfStale();

    EXPECT_EQ(harness.fetches.startTimes(), std::vector<BootTime>{0s});
    EXPECT_EQ(subject->lastRefreshAttempt(), harness.queue.now());
}

// The posted initial refresh keeps the view model alive after its last outside owner lets go,
// until the outcome is delivered.
TEST(UsageViewModelLifetime, InitialRefreshKeepsTheViewModelUntilItEnds) {
    ViewModelHarness harness;
    auto subject = harness.makeViewModel();
    const std::weak_ptr<UsageViewModel> watched = subject;
    subject.reset();

    harness.queue.runUntilIdle();
    ASSERT_FALSE(watched.expired());
    EXPECT_EQ(harness.fetches.startTimes().size(), 1u);
    harness.fetches.finish(someUsage);
    harness.queue.runUntilIdle();

    EXPECT_TRUE(watched.expired());
}

// The fetch ends at 1 s and the loop sleeps toward its 300 s pass when the view model goes.
TEST(UsageViewModelLifetime, DestructionDuringTheLoopSleepEndsTheLoop) {
    ViewModelHarness harness;
    harness.fetches.answerAfter(1s, someUsage);
    auto subject = harness.makeViewModel();
    harness.queue.advance(100s);

    subject.reset();
    harness.queue.runUntilIdle();

    // No job is left behind, and an hour passes without the loop starting another fetch.
    EXPECT_EQ(harness.queue.pendingJobs(), 0u);
    harness.queue.advance(1h);
    EXPECT_EQ(harness.fetches.startTimes().size(), 1u);
}

TEST(UsageViewModelLifetime, OutcomeArrivingAfterDestructionTouchesNothing) {
    ViewModelHarness harness;
    auto subject = harness.makeViewModel();
    harness.queue.runUntilIdle();
    harness.fetches.finish(someUsage);
    harness.queue.advance(30s);
    int announcements = 0;
    const Subscription counting = subject->subscribeWillChange([&] { ++announcements; });
    bool done = false;
    subject->refresh([&] { done = true; });
    // The refresh's own announcements are cleared, so only ones after destruction count.
    announcements = 0;

    subject.reset();
    harness.fetches.finish(otherUsage);
    harness.queue.advance(1h);

    EXPECT_EQ(announcements, 0);
    EXPECT_FALSE(done);
    // Two fetches, the initial one and the panel refresh; no loop pass starts after destruction.
    EXPECT_EQ(harness.fetches.startTimes().size(), 2u);
}

}  // namespace
}  // namespace tallyfin
