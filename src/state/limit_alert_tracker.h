#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/base/wall_clock.h"
#include "state/limit_alert.h"
#include "usage/codex_usage.h"

namespace tallyfin {

// One instance of an allowance window, as a record shows it: which window, and when it resets
// (seconds since 1970; absent when the record tells no reset).
struct WindowInstance {
    std::optional<AllowanceWindow> window;
    std::optional<double> resetMoment;
};

// Decides, record by record, which limit alerts are due: when the 5-hour or the weekly window
// has 10 % or less left, when the service reports the limit as reached, and when a window seen
// at its limit has reset. Each alert is given once per window instance, told apart by the
// window's reset moment, so a record that repeats an earlier state says nothing new. The first
// record after start alerts only where its state is already past a threshold. Remembers only
// the latest instances, in memory.
class LimitAlertTracker {
public:
    // The alerts `usage`, read at `now`, calls for, resets first.
    [[nodiscard]] std::vector<LimitAlert> observe(const std::optional<CodexUsage>& usage,
                                                  WallTime now);

private:
    struct WindowMemory {
        std::optional<WindowInstance> warnedLow;  // the latest instance warned of running low
        std::optional<WindowInstance> atLimit;    // an instance seen at its limit, until it resets
    };

    WindowMemory& memoryOf(AllowanceWindow window);

    std::array<WindowMemory, 2> windows_;
    std::optional<WindowInstance> limitAnnounced_;  // the instance that held the last limit reached
};

}  // namespace tallyfin
