#pragma once

#include <chrono>
#include <functional>

namespace tallyfin {

// A clock that never jumps, for how long ago something happened; a function, so that tests can
// set it.
using MonotonicTime = std::chrono::steady_clock::time_point;
using MonotonicClock = std::function<MonotonicTime()>;

[[nodiscard]] inline MonotonicTime steadyNow() {
    return std::chrono::steady_clock::now();
}

}  // namespace tallyfin
