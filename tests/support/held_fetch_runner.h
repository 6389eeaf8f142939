#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

#include "state/fetch_runner.h"

namespace tallyfin {

// Holds each started fetch until the test finishes it, at once, with an outcome of its choice.
class HeldFetchRunner final : public FetchRunner {
public:
    void start(std::function<void(FetchOutcome)> deliver) override {
        pending_.push_back(std::move(deliver));
    }
    // Ends the oldest fetch in flight with `outcome`.
    void finish(FetchOutcome outcome) {
        auto deliver = std::move(pending_.front());
        pending_.pop_front();
        deliver(std::move(outcome));
    }
    [[nodiscard]] std::size_t inFlight() const { return pending_.size(); }

private:
    std::deque<std::function<void(FetchOutcome)>> pending_;
};

}  // namespace tallyfin
