#include <algorithm>

#include "usage/codex_usage.h"

namespace tallyfin {
namespace {

// The comparisons are written so that NaN fails them: a NaN length or elapsed share gives no pace,
// and a NaN used share counts as none used.
std::optional<double> pacePercent(const UsageWindow& window, WallTime now, double unitSeconds,
                                  double floorUnits) {
    if (!window.usedPercent || !window.limitWindowSeconds) {
        return std::nullopt;
    }
    const double length = *window.limitWindowSeconds;
    if (!(length > 0)) {
        return std::nullopt;
    }

    double remaining = 0;
    if (window.resetAt) {
        remaining = *window.resetAt - unixSeconds(now);
    } else if (window.resetAfterSeconds) {
        remaining = *window.resetAfterSeconds;
    } else {
        return std::nullopt;
    }

    double elapsedFraction = (length - remaining) / length;
    if (!(elapsedFraction >= 0)) {
        return std::nullopt;
    }
    if (elapsedFraction >= 1) {
        elapsedFraction = 1;
    } else if (elapsedFraction == 0) {
        return std::nullopt;
    }

    const double used = *window.usedPercent >= 0 ? std::min(*window.usedPercent, 100.0) : 0.0;
    const double elapsedUnits = length * elapsedFraction / unitSeconds;
    return used / std::max(floorUnits, elapsedUnits);
}

}  // namespace

std::optional<double> UsageWindow::hourlyPacePercent(WallTime now) const {
    return pacePercent(*this, now, 3600, 1.0 / 60);
}

std::optional<double> UsageWindow::dailyPacePercent(WallTime now) const {
    return pacePercent(*this, now, 86400, 1.0 / 24);
}

}  // namespace tallyfin
