#include "state/helper_fetch_runner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "observed_queue.h"
#include "temporary_folder.h"
#include "virtual_main_queue.h"

// The runner against a stand-in for the fetch helper, a small program that behaves as its name
// says. The runner's timers run on the virtual clock; the test waits only for the reading thread
// to hand over an outcome, or for the stand-in to say it is running, never for time to pass.
namespace tallyfin {
namespace {

using namespace std::chrono_literals;

const CodexUsage standInRecord{
    .rateLimit = RateLimit{.allowed = std::nullopt,
                           .limitReached = std::nullopt,
                           .primaryWindow = UsageWindow{.usedPercent = 27.0},
                           .secondaryWindow = std::nullopt},
    .credits = Credits{.hasCredits = std::nullopt,
                       .unlimited = std::nullopt,
                       .overageLimitReached = std::nullopt,
                       .balance = "4.20"}};

FetchOutcome failure(FetchError error) {
    return error;
}

// Whether the process is gone and reaped: a zombie still answers signal 0.
bool reaped(pid_t pid) {
    return kill(pid, 0) == -1 && errno == ESRCH;
}

class HelperFetchRunnerTest : public ::testing::Test {
protected:
    // The stand-in under the name of `behaviour`, in a folder of this test.
    [[nodiscard]] std::filesystem::path standIn(const std::string& behaviour) const {
        const std::filesystem::path link = folder_.path() / behaviour;
        std::filesystem::create_symlink(TALLYFIN_FETCH_HELPER_STAND_IN, link);
        return link;
    }

    void start(const std::filesystem::path& helper) {
        runner_ = std::make_unique<HelperFetchRunner>(observed_, helper);
        runner_->start([this](FetchOutcome outcome) {
            delivered_ = std::move(outcome);
            deliveredOn_ = std::this_thread::get_id();
        });
    }

    // Runs the main queue once the reading thread has handed over the `count`th outcome.
    [[nodiscard]] std::optional<FetchOutcome> outcome(std::size_t count = 1) {
        if (!observed_.waitForPosts(count)) {
            ADD_FAILURE() << "no outcome arrived";
            return std::nullopt;
        }
        queue_.runUntilIdle();
        return delivered_;
    }

    // The number of a stand-in that waits, once it has written it.
    [[nodiscard]] static pid_t runningPid(const std::filesystem::path& helper) {
        const std::filesystem::path file = helper.string() + ".pid";
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
        }
        pid_t pid = 0;
        std::ifstream(file) >> pid;
        return pid;
    }

    TemporaryFolder folder_;
    VirtualMainQueue queue_;
    ObservedQueue observed_{queue_};
    std::unique_ptr<HelperFetchRunner> runner_;
    std::optional<FetchOutcome> delivered_;
    std::thread::id deliveredOn_;
};

TEST_F(HelperFetchRunnerTest, AReportArrivesOnTheMainThreadDecoded) {
    start(standIn("reports-usage"));
    EXPECT_FALSE(delivered_);

    EXPECT_EQ(outcome(), FetchOutcome{standInRecord});
    EXPECT_EQ(deliveredOn_, std::this_thread::get_id());
    EXPECT_EQ(runner_->fetchesInFlight(), 0U);
    // The deadline went with the fetch: nothing is left to fire later.
    EXPECT_EQ(queue_.pendingJobs(), 0U);
}

// A report as large as one may be, decoded, and the heap given back once the record is
// delivered: every fetch, whatever its end.
TEST_F(HelperFetchRunnerTest, EachOutcomeGivesTheHeapBackOnceDelivered) {
    std::vector<std::string> events;
    std::size_t outcomes = 0;
    for (const std::string behaviour : {"reports-large-usage", "writes-too-much", "crashes"}) {
        SCOPED_TRACE(behaviour);
        events.clear();
        runner_ = std::make_unique<HelperFetchRunner>(observed_, standIn(behaviour),
                                                      [&] { events.emplace_back("released"); });
        runner_->start([&](FetchOutcome outcome) {
            delivered_ = std::move(outcome);
            events.emplace_back("delivered");
        });
        ASSERT_TRUE(observed_.waitForPosts(++outcomes));
        queue_.runUntilIdle();

        EXPECT_EQ(events, (std::vector<std::string>{"delivered", "released"}));
        if (behaviour == "reports-large-usage") {
            EXPECT_EQ(delivered_, FetchOutcome{standInRecord});
        }
    }
}

TEST_F(HelperFetchRunnerTest, EachReportedOutcomeIsTheAppsOutcome) {
    const std::vector<std::pair<std::string, FetchOutcome>> cases = {
        {"reports-notFound", failure(CodexAuthError::notFound)},
        {"reports-unreadable", failure(CodexAuthError::unreadable)},
        {"reports-missingAccessToken", failure(CodexAuthError::missingAccessToken)},
        {"reports-invalidResponse", failure(CodexUsageError::invalidResponse)},
        {"reports-unauthorized", failure(CodexUsageError::unauthorized)},
        {"reports-rateLimited", failure(CodexUsageError::rateLimited)},
        {"reports-serverError", failure(CodexUsageError::serverError)},
        {"reports-invalidData", failure(CodexUsageError::invalidData)},
        {"reports-networkUnavailable", failure(CodexUsageError::networkUnavailable)},
        {"reports-undecodable-usage", failure(CodexUsageError::invalidData)},
    };
    std::size_t outcomes = 0;
    for (const auto& [behaviour, expected] : cases) {
        SCOPED_TRACE(behaviour);
        start(standIn(behaviour));
        EXPECT_EQ(outcome(++outcomes), expected);
    }
}

TEST_F(HelperFetchRunnerTest, AHelperThatGivesNoReportFailsTheRefresh) {
    const std::vector<std::pair<std::string, FetchHelperError>> cases = {
        {"crashes", FetchHelperError::crashed},
        {"fails-after-reporting", FetchHelperError::crashed},
        {"writes-nothing", FetchHelperError::noReport},
        {"writes-garbage", FetchHelperError::unreadableReport},
        {"writes-too-much", FetchHelperError::unreadableReport},
    };
    std::size_t outcomes = 0;
    for (const auto& [behaviour, expected] : cases) {
        SCOPED_TRACE(behaviour);
        start(standIn(behaviour));
        const auto delivered = outcome(++outcomes);
        ASSERT_TRUE(delivered);
        EXPECT_EQ(*delivered, failure(expected));
        EXPECT_EQ(runner_->fetchesInFlight(), 0U);
    }
}

// A broken install: nothing there, nothing that may run, or an interpreter that is not there.
TEST_F(HelperFetchRunnerTest, AHelperThatCannotStartFailsThroughTheQueue) {
    const std::filesystem::path notExecutable = folder_.path() / "not-executable";
    std::ofstream(notExecutable) << "#!/bin/sh\nexit 0\n";
    const std::filesystem::path badInterpreter = folder_.path() / "bad-interpreter";
    std::ofstream(badInterpreter) << "#!/nonexistent/interpreter\n";
    std::filesystem::permissions(badInterpreter, std::filesystem::perms::owner_all);
    std::size_t outcomes = 0;
    for (const auto& helper :
         {folder_.path() / "no-such-helper", notExecutable, badInterpreter, folder_.path()}) {
        SCOPED_TRACE(helper.filename().string());
        delivered_.reset();
        start(helper);
        EXPECT_FALSE(delivered_);

        EXPECT_EQ(outcome(++outcomes), failure(FetchHelperError::notStarted));
        EXPECT_EQ(runner_->fetchesInFlight(), 0U);
    }
}

TEST_F(HelperFetchRunnerTest, TheHelperGetsNothingOfTheAppButItsEnvironment) {
    // A descriptor any program started from here would inherit, were it not closed for it.
    const int inheritable = open("/dev/null", O_RDONLY);
    ASSERT_GE(inheritable, 0);

    start(standIn("checks-its-start"));

    EXPECT_EQ(outcome(), FetchOutcome{standInRecord});
    close(inheritable);
}

TEST_F(HelperFetchRunnerTest, AHelperStillRunningAtTheTotalDeadlineIsEndedAsOverdue) {
    // Silent throughout, done with its output but not with itself, or reporting the cancellation
    // that the deadline's SIGTERM brings, as the fetch helper does.
    for (const std::string behaviour :
         {"stays-silent", "closes-output-and-lingers", "cancels-on-termination"}) {
        SCOPED_TRACE(behaviour);
        const auto helper = standIn(behaviour);
        const std::size_t outcomesBefore = observed_.posts();
        start(helper);
        const pid_t pid = runningPid(helper);
        ASSERT_GT(pid, 0);

        queue_.advance(HelperFetchRunner::totalDeadline - 1ms);
        EXPECT_EQ(observed_.posts(), outcomesBefore);
        EXPECT_FALSE(reaped(pid));

        queue_.advance(1ms);
        EXPECT_EQ(outcome(outcomesBefore + 1), failure(FetchHelperError::overdue));
        EXPECT_TRUE(reaped(pid));
        EXPECT_EQ(queue_.pendingJobs(), 0U);
    }
}

TEST_F(HelperFetchRunnerTest, AnOverdueHelperThatIgnoresTheRequestToEndIsKilledASecondLater) {
    const auto helper = standIn("ignores-termination");
    start(helper);
    const pid_t pid = runningPid(helper);
    ASSERT_GT(pid, 0);

    queue_.advance(HelperFetchRunner::totalDeadline);
    queue_.advance(HelperFetchRunner::terminationGrace);

    EXPECT_EQ(outcome(), failure(FetchHelperError::overdue));
    EXPECT_TRUE(reaped(pid));
}

TEST_F(HelperFetchRunnerTest, DestructionEndsTheHelperReapsItAndDropsTheOutcome) {
    const auto helper = standIn("stays-silent");
    runner_ = std::make_unique<HelperFetchRunner>(observed_, helper);
    auto heldByDeliver = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = heldByDeliver;
    runner_->start([this, held = std::move(heldByDeliver)](FetchOutcome outcome) {
        delivered_ = std::move(outcome);
    });
    const pid_t pid = runningPid(helper);
    ASSERT_GT(pid, 0);

    runner_.reset();

    EXPECT_TRUE(reaped(pid));
    EXPECT_TRUE(watched.expired());
    ASSERT_TRUE(observed_.waitForPosts(1));
    queue_.runUntilIdle();
    EXPECT_FALSE(delivered_);
    EXPECT_EQ(queue_.pendingJobs(), 0U);
}

}  // namespace
}  // namespace tallyfin
