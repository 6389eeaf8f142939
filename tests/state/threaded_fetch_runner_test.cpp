#include "state/threaded_fetch_runner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "temporary_folder.h"

// These tests meet real worker threads. They wait for events between threads, never for time to
// pass; the deadlines only keep a broken build from hanging.
namespace tallyfin {
namespace {

using namespace std::chrono_literals;
constexpr auto generousDeadline = 30s;

// The main thread's queue as the test drives it: jobs wait until the test runs them.
class HeldQueue final : public MainQueue {
public:
    void post(Job job) override {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        posted_.notify_all();
    }
    // Timers are ignored: the job is dropped and id 0 returned.
    TimerId postAfter(std::chrono::nanoseconds, Job) override { return 0; }
    void cancelTimer(TimerId) override {}

    bool waitForJobs(std::size_t count) {
        std::unique_lock lock(mutex_);
        return posted_.wait_for(lock, generousDeadline, [&] { return jobs_.size() >= count; });
    }
    void runAll() {
        // Jobs are swapped out under the lock and run outside it, so a job that posts again does
        // not block on the non-recursive mutex.
        std::deque<Job> jobs;
        {
            const std::scoped_lock lock(mutex_);
            jobs.swap(jobs_);
        }
        for (const Job& job : jobs) {
            job();
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Job> jobs_;
};

// A transfer that never answers; it ends only when stopped.
class SilentSession final : public HttpSession {
public:
    HttpResult get(const HttpRequest&, std::stop_token stop) override {
        std::unique_lock lock(mutex_);
        entered_ = true;
        enteredChanged_.notify_all();
        // The predicate is never true, so this returns only when stop is requested; while it
        // waits, the lock is released so waitUntilEntered can read entered_.
        std::condition_variable_any().wait(lock, stop, [] { return false; });
        return HttpFailure::cancelled;
    }
    bool waitUntilEntered() {
        std::unique_lock lock(mutex_);
        return enteredChanged_.wait_for(lock, generousDeadline, [&] { return entered_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable enteredChanged_;
    bool entered_ = false;
};

class NoWait final : public Waiter {
public:
    bool wait(std::chrono::milliseconds, std::stop_token stop) override {
        // It never delays, and reports false only once a stop has been requested.
        return !stop.stop_requested();
    }
};

CodexUsageService serviceFor(const std::filesystem::path& home,
                             std::shared_ptr<HttpSession> session = nullptr) {
    return CodexUsageService(CodexAuthService(home), std::move(session), std::make_shared<NoWait>(),
                             "https://localhost.invalid/backend-api/wham/usage");
}

TEST(ThreadedFetchRunner, OutcomeArrivesThroughTheMainQueue) {
    const TemporaryFolder home;  // no credential file: the fetch ends at once
    HeldQueue queue;
    ThreadedFetchRunner runner(queue);
    std::optional<FetchOutcome> delivered;
    std::thread::id deliveredOn;

    runner.start(serviceFor(home.path()), [&](FetchOutcome outcome) {
        delivered = std::move(outcome);
        deliveredOn = std::this_thread::get_id();
    });
    ASSERT_TRUE(queue.waitForJobs(1));
    // Nothing has run on the test thread until it runs the queue.
    EXPECT_FALSE(delivered);
    queue.runAll();

    ASSERT_TRUE(delivered);
    // The absent credential file ends the fetch with notFound.
    EXPECT_EQ(*delivered, FetchOutcome{FetchError{CodexAuthError::notFound}});
    // The callback runs on the thread that ran the queue, not on a worker.
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_EQ(runner.fetchesInFlight(), 0u);
}

TEST(ThreadedFetchRunner, DestructionStopsFetchesAndDropsTheirOutcomes) {
    const TemporaryFolder home;
    std::filesystem::create_directories(home.path() / ".codex");
    // A credential file lets the fetch get past authentication and block in the silent session.
    std::ofstream(home.path() / ".codex" / "auth.json") << R"({"tokens":{"access_token":"t"}})";
    const auto session = std::make_shared<SilentSession>();
    HeldQueue queue;
    auto runner = std::make_unique<ThreadedFetchRunner>(queue);
    // watched expires only once the deliver callback, which owns this int, has been destroyed.
    auto heldByDeliver = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = heldByDeliver;
    bool delivered = false;
    runner->start(serviceFor(home.path(), session), [&delivered, held = std::move(heldByDeliver)](
                                                        FetchOutcome) { delivered = true; });
    ASSERT_TRUE(session->waitUntilEntered());

    runner.reset();
    // By the time destruction returns, the callback and what it held are gone.
    EXPECT_TRUE(watched.expired());
    // A job still reaches the queue after destruction; running it must not call the dropped
    // callback.
    ASSERT_TRUE(queue.waitForJobs(1));
    queue.runAll();

    EXPECT_FALSE(delivered);
}

}  // namespace
}  // namespace tallyfin
