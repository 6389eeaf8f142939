#pragma once

#include <functional>

#include "usage/fetch_outcome.h"

namespace tallyfin {

// Runs one whole usage fetch away from the main thread and hands its outcome back to the main
// thread by value.
class FetchRunner {
public:
    virtual ~FetchRunner() = default;
    // `deliver` runs on the main thread once the fetch has ended. Destroying the runner cancels
    // fetches still in flight; their outcomes are then dropped.
    virtual void start(std::function<void(FetchOutcome)> deliver) = 0;
};

}  // namespace tallyfin
