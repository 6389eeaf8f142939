#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "state/fetch_runner.h"
#include "virtual_main_queue.h"

namespace tallyfin {

// Stands in for the fetch helper and its thread: records when each fetch starts and lets the test
// decide how and when it ends. Outcomes reach the view model through the queue, as from a real
// thread.
class ScriptedFetchRunner final : public FetchRunner {
public:
    explicit ScriptedFetchRunner(VirtualMainQueue& queue) : queue_(queue) {}

    void start(std::function<void(FetchOutcome)> deliver) override {
        startTimes_.push_back(queue_.bootTime());
        pending_.push_back(std::move(deliver));
        if (answer_) {
            queue_.postAfter(answer_->after,
                             [this, outcome = answer_->outcome] { finish(outcome); });
        }
    }

    // Ends the oldest fetch in flight with `outcome` at the queue's next turn.
    void finish(FetchOutcome outcome) {
        if (pending_.empty()) {
            return;
        }
        queue_.post([deliver = std::move(pending_.front()), outcome = std::move(outcome)] {
            deliver(outcome);
        });
        pending_.pop_front();
    }

    // From now on every fetch ends with `outcome` `duration` after it started.
    void answerAfter(std::chrono::nanoseconds duration, FetchOutcome outcome) {
        answer_ = Answer{duration, std::move(outcome)};
    }

    // Boot-clock times at which fetches started, oldest first.
    [[nodiscard]] const std::vector<VirtualMainQueue::BootTime>& startTimes() const {
        return startTimes_;
    }
    [[nodiscard]] std::size_t inFlight() const { return pending_.size(); }

private:
    struct Answer {
        std::chrono::nanoseconds after;
        FetchOutcome outcome;
    };

    VirtualMainQueue& queue_;
    std::deque<std::function<void(FetchOutcome)>> pending_;
    std::vector<VirtualMainQueue::BootTime> startTimes_;
    std::optional<Answer> answer_;
};

}  // namespace tallyfin
