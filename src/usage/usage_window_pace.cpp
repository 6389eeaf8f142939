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
    const double elapsedUnits = *window.windowSeconds() * *elapsed / unitSeconds;
    return used / std::max(floorUnits, elapsedUnits);
}

}  // namespace

// The comparison is written so that NaN fails it: a NaN elapsed share tells nothing.
std::optional<double> UsageWindow::elapsedShare(WallTime now) const {
    const std::optional<double> length = windowSeconds();
    const std::optional<double> remaining = secondsToReset(now);
    if (!length || !remaining) {
        return std::nullopt;
    }
    const double share = (*length - *remaining) / *length;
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
