#pragma once

#include <functional>
#include <stop_token>

namespace tallyfin {

// Runs work off the main thread. The work receives a stop token that is triggered when the
// runner is destroyed; it hands its outcome back to the main thread itself (MainQueue::post).
class BackgroundRunner {
public:
    virtual ~BackgroundRunner() = default;
    virtual void run(std::function<void(std::stop_token)> work) = 0;
};

}  // namespace tallyfin
