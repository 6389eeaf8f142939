#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "platform/main_queue.h"
#include "state/fetch_runner.h"

namespace tallyfin {

// Runs each fetch on a thread of its own. The outcome travels to the main thread in a queued job;
// a job that arrives after the runner is gone finds it gone and does nothing.
class ThreadedFetchRunner final : public FetchRunner {
public:
    // `queue` must outlive the runner.
    explicit ThreadedFetchRunner(MainQueue& queue);
    ThreadedFetchRunner(const ThreadedFetchRunner&) = delete;
    ThreadedFetchRunner& operator=(const ThreadedFetchRunner&) = delete;
    // Stops every fetch in flight and waits for its thread to end.
    ~ThreadedFetchRunner() override;

    void start(CodexUsageService service, std::function<void(FetchOutcome)> deliver) override;

    // Fetches whose outcome has not been delivered yet.
    [[nodiscard]] std::size_t fetchesInFlight() const { return fetches_.size(); }

private:
    struct Fetch {
        std::jthread thread;
        std::function<void(FetchOutcome)> deliver;
    };

    void finish(std::uint64_t id, FetchOutcome outcome);

    MainQueue& queue_;
    std::map<std::uint64_t, Fetch> fetches_;
    std::uint64_t nextId_ = 1;
    // Queued outcome jobs reach the runner only through this, so they can tell it is gone.
    std::shared_ptr<ThreadedFetchRunner*> self_;
};

}  // namespace tallyfin
