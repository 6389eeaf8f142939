#pragma once

#include <chrono>

namespace tallyfin {

// A point in wall-clock time, as stored in lastRefreshAttempt and lastSuccessfulRefresh.
using WallTime = std::chrono::system_clock::time_point;

// The wall clock, behind an interface so that tests can set it (and set it back).
class WallClock {
public:
    virtual ~WallClock() = default;
    [[nodiscard]] virtual WallTime now() const = 0;
};

// Seconds since 1970-01-01 00:00:00 UTC, with fractions.
inline double unixSeconds(WallTime time) {
    return std::chrono::duration<double>(time.time_since_epoch()).count();
}

}  // namespace tallyfin
