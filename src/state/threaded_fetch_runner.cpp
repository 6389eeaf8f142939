/*
 * Runs each fetch on a jthread of its own, keyed by an increasing id in fetches_. The outcome
 * returns to the main thread as a job posted to the queue, and finish then joins the thread and
 * calls the stored deliver callback. Posted jobs reach the runner only through the weak side of
 * self_, which the destructor drops before it stops and joins the threads.
 */
#include "state/threaded_fetch_runner.h"

#include <utility>

namespace tallyfin {

ThreadedFetchRunner::ThreadedFetchRunner(MainQueue& queue)
    : queue_(queue), self_(std::make_shared<ThreadedFetchRunner*>(this)) {}

ThreadedFetchRunner::~ThreadedFetchRunner() {
    // Dropped first, so that jobs already queued find the pointer expired and skip finish.
    self_.reset();
    for (auto& [id, fetch] : fetches_) {
        // Every thread is asked to stop before any is joined, so they wind down together rather
        // than one after another.
        fetch.thread.request_stop();
    }
    for (auto& [id, fetch] : fetches_) {
        fetch.thread.join();
    }
}

void ThreadedFetchRunner::start(CodexUsageService service,
                                std::function<void(FetchOutcome)> deliver) {
    const std::uint64_t id = nextId_++;
    std::weak_ptr<ThreadedFetchRunner*> runner = self_;
    // The deliver callback stays here, on the main thread: whatever it owns is released there.
    std::jthread thread(
        [&queue = queue_, runner, id, service = std::move(service)](std::stop_token stop) {
            FetchOutcome outcome = service.fetchUsage(stop);
            queue.post([runner, id, outcome = std::move(outcome)] {
                if (const auto alive = runner.lock()) {
                    (*alive)->finish(id, outcome);
                }
            });
        });
    fetches_.emplace(id, Fetch{std::move(thread), std::move(deliver)});
}

void ThreadedFetchRunner::finish(std::uint64_t id, FetchOutcome outcome) {
    // The entry is removed before deliver runs; an unknown id does nothing.
    auto node = fetches_.extract(id);
    if (node.empty()) {
        return;
    }
    // The thread has nothing left to do but return.
    node.mapped().thread.join();
    if (node.mapped().deliver) {
        node.mapped().deliver(std::move(outcome));
    }
}

}  // namespace tallyfin
