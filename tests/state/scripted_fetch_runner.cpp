/*
 * Stands in for the fetch runner under a virtual main queue. start records the boot time of each
 * fetch and queues its deliver callback. finish hands the oldest pending callback an outcome
 * through a posted job. Once answerAfter has set an answer, each later start finishes itself after
 * that delay.
 */
#include "scripted_fetch_runner.h"

#include <utility>

namespace tallyfin {

void ScriptedFetchRunner::start(std::function<void(FetchOutcome)> deliver) {
    startTimes_.push_back(queue_.bootTime());
    pending_.push_back(std::move(deliver));
    if (answer_) {
        queue_.postAfter(answer_->after, [this, outcome = answer_->outcome] { finish(outcome); });
    }
}

void ScriptedFetchRunner::finish(FetchOutcome outcome) {
    // With no fetch pending, an outcome is dropped, so tests may call finish without checking.
    if (pending_.empty()) {
        return;
    }
    queue_.post([deliver = std::move(pending_.front()), outcome = std::move(outcome)] {
        deliver(outcome);
    });
    pending_.pop_front();
}

void ScriptedFetchRunner::answerAfter(std::chrono::nanoseconds duration, FetchOutcome outcome) {
    answer_ = Answer{duration, std::move(outcome)};
}

}  // namespace tallyfin
