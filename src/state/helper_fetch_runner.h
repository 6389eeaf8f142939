#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include "platform/base/lifetime_guard.h"
#include "platform/base/main_queue.h"
#include "platform/system/child_process.h"
#include "platform/system/heap_release.h"
#include "state/fetch_runner.h"

namespace tallyfin {

// Runs each fetch in the fetch helper, a short-lived process of its own, so that the app never
// holds the token nor maps the TLS stack. A thread per fetch reads the helper's report, into
// pages of its own, and reaps it; the report travels to the main thread in a queued job, guarded
// so that one that arrives after the runner is gone does nothing. The app decodes the
// reply body itself, in the report, then gives the report's pages and the heap's free pages
// back.
//
// A helper that cannot be started, crashes, ends with a failure status or writes nothing fails
// the refresh as a broken install; one that writes anything but a report or is still running at
// the total deadline fails it without a message of its own. At the deadline, and when the
// runner goes away, the helper is asked to end (SIGTERM, which cancels its fetch: it wipes the
// token and reports the cancellation) and killed a second later if it has not.
class HelperFetchRunner final : public FetchRunner {
public:
    // A little over the longest a fetch can take: four requests of at most 60 s each, 4 s of
    // waits between them, and the helper's start and exit.
    static constexpr std::chrono::seconds totalDeadline{255};
    static constexpr std::chrono::seconds terminationGrace{1};

    // `queue` must outlive the runner. `releaseHeap` runs on the main thread after each outcome
    // was delivered, to give back what reading and decoding the report freed.
    HelperFetchRunner(MainQueue& queue, std::filesystem::path helper,
                      std::function<void()> releaseHeap = releaseFreeHeap);
    HelperFetchRunner(const HelperFetchRunner&) = delete;
    HelperFetchRunner& operator=(const HelperFetchRunner&) = delete;
    // Ends every helper still running, waits for their threads and drops their outcomes.
    ~HelperFetchRunner() override;

    // The helper starts here, on the main thread: its parent-death signal follows the thread
    // that started it, and the main thread lives as long as the app.
    void start(std::function<void(FetchOutcome)> deliver) override;

    // Fetches whose outcome has not been delivered yet.
    [[nodiscard]] std::size_t fetchesInFlight() const { return fetches_.size(); }

private:
    struct Fetch {
        // Declared before the thread that reads it, so that the thread is joined first.
        std::unique_ptr<ChildProcess> helper;
        std::jthread reader;
        std::function<void(FetchOutcome)> deliver;
        std::optional<TimerId> deadline;
        std::optional<TimerId> kill;
        bool overdue = false;
    };

    // `output` is none when the helper never started.
    void finish(std::uint64_t id, std::optional<ChildProcess::Output> output);
    void overrun(std::uint64_t id);
    void cancelTimers(Fetch& fetch);

    MainQueue& queue_;
    std::filesystem::path helper_;
    std::function<void()> releaseHeap_;
    std::map<std::uint64_t, Fetch> fetches_;
    std::uint64_t nextId_ = 1;
    LifetimeGuard lifetime_;
};

}  // namespace tallyfin
