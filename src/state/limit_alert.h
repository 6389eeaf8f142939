#pragma once

#include <optional>

#include "state/allowance_window.h"

namespace tallyfin {

// A word for the user before, at or after the limit of an allowance.
struct LimitAlert {
    enum class Kind {
        runningLow,      // 10 % or less of a window is left
        limitReached,    // the service reports the rate limit as reached
        allowanceReset,  // a window seen at its limit has begun anew
    };

    Kind kind = Kind::runningLow;
    // The window the alert is about; a limit reached is about the window that holds it, and
    // about none when the record has no window with a used share.
    std::optional<AllowanceWindow> window;
    // Of that window as the record gives it (after a reset: of the new window).
    std::optional<double> remainingPercent;
    std::optional<double> secondsToReset;

    bool operator==(const LimitAlert&) const = default;
};

}  // namespace tallyfin
