#include "state/run_out_forecast.h"

#include <algorithm>

namespace tallyfin {
namespace {

constexpr double leastElapsedSeconds = 3600;

}  // namespace

std::optional<RunOutForecast> runOutForecast(const UsageWindow& window, WallTime now) {
    const std::optional<double> elapsedShare = window.elapsedShare(now);
    const std::optional<double> remaining = window.secondsToReset(now);
    if (!window.usedPercent || !elapsedShare || !remaining) {
        return std::nullopt;
    }
    // Written so that a used share that is not a number counts as none used.
    const double used = *window.usedPercent >= 0 ? std::min(*window.usedPercent, 100.0) : 0.0;
    const double elapsed =
        std::max(*window.limitWindowSeconds * *elapsedShare, leastElapsedSeconds);
    // used + used / elapsed * remaining <= 100, multiplied out so that a window that lasts exactly
    // until its reset is told without rounding.
    if (used == 0 || used * (elapsed + *remaining) <= 100 * elapsed) {
        return RunOutForecast{};
    }
    return RunOutForecast{(100 - used) * elapsed / used};
}

std::optional<RunOutForecast> weeklyRunOutForecast(const std::optional<CodexUsage>& usage,
                                                   WallTime now) {
    if (!usage || !usage->rateLimit || !usage->rateLimit->secondaryWindow) {
        return std::nullopt;
    }
    return runOutForecast(*usage->rateLimit->secondaryWindow, now);
}

}  // namespace tallyfin
