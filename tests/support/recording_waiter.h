#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <stop_token>
#include <vector>

#include "platform/base/waiter.h"

namespace tallyfin {

// Virtual time: records each wait and returns at once, after running `onWait` (which may
// change the world the wait would have spanned, or trigger the stop token).
class RecordingWaiter final : public Waiter {
public:
    bool wait(std::chrono::milliseconds duration, std::stop_token stop) override {
        waits_.push_back(duration);
        if (onWait) {
            onWait(waits_.size());
        }
        return !stop.stop_requested();
    }

    [[nodiscard]] const std::vector<std::chrono::milliseconds>& waits() const { return waits_; }

    // Called with the number of waits so far, this one included.
    std::function<void(std::size_t)> onWait;

private:
    std::vector<std::chrono::milliseconds> waits_;
};

}  // namespace tallyfin
