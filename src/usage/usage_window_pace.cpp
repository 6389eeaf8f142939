#include <algorithm>

#include "usage/codex_usage.h"

namespace tallyfin {
namespace {

std::optional<double> pacePercent(const UsageWindow& window, WallTime now, double unitSeconds,
                                  double floorUnits) {
    const std::optional<double> elapsed = window.elapsedShare(now);
    if (!window.usedPercent || !elapsed) {
        return std::nullopt;
    }
    // Written so that a used share that is not a number counts as none used.
    const double used = *window.usedPercent >= 0 ? std::min(*window.usedPercent, 100.0) : 0.0;
    const double elapsedUnits = *window.limitWindowSeconds * *elapsed / unitSeconds;
    return used / std::max(floorUnits, elapsedUnits);
}

}  // namespace

std::optional<double> UsageWindow::secondsToReset(WallTime now) const {
    if (resetAt) {
        return *resetAt - unixSeconds(now);
    }
    return resetAfterSeconds;
}

// The comparisons are written so that NaN fails them: a NaN length or elapsed share tells nothing.
std::optional<double> UsageWindow::elapsedShare(WallTime now) const {
    const std::optional<double> remaining = secondsToReset(now);
    if (!limitWindowSeconds || !(*limitWindowSeconds > 0) || !remaining) {
        return std::nullopt;
    }
    const double share = (*limitWindowSeconds - *remaining) / *limitWindowSeconds;
    if (!(share >= 0) || share == 0) {
        return std::nullopt;
    }
    return std::min(share, 1.0);
}

std::optional<double> UsageWindow::hourlyPacePercent(WallTime now) const {
    return pacePercent(*this, now, 3600, 1.0 / 60);
}

std::optional<double> UsageWindow::dailyPacePercent(WallTime now) const {
    return pacePercent(*this, now, 86400, 1.0 / 24);
}

}  // namespace tallyfin
