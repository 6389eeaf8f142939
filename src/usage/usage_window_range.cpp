/*
 * Checks the raw window fields of a reply before anything uses them. windowSeconds keeps a length
 * only between the shortest and longest window, resetMoment keeps an absolute reset only if
 * couldReset accepts it, and secondsToReset prefers that moment and falls back to the relative
 * resetAfterSeconds, checked by the same rule. Every check is written so that NaN fails it.
 */
#include <cmath>

#include "usage/codex_usage.h"

namespace tallyfin {
namespace {

// Whether a reset `secondsAhead` of `now` could belong to a window of `length` seconds (of any
// window, when none is told).
bool couldReset(double secondsAhead, WallTime now, std::optional<double> length) {
    // For an 18000 s window a reset up to 36000 s ahead is accepted. A reset already past still
    // passes, as long as the moment itself is not before the epoch.
    const double longest = 2 * length.value_or(UsageWindow::longestWindowSeconds);
    return std::isfinite(secondsAhead) && secondsAhead <= longest &&
           unixSeconds(now) + secondsAhead >= 0;
}

}  // namespace

std::optional<double> UsageWindow::windowSeconds() const {
    if (!limitWindowSeconds || !(*limitWindowSeconds >= shortestWindowSeconds) ||
        !(*limitWindowSeconds <= longestWindowSeconds)) {
        return std::nullopt;
    }
    return limitWindowSeconds;
}

std::optional<double> UsageWindow::resetMoment(WallTime now) const {
    if (!resetAt || !(*resetAt >= 0) ||
        !couldReset(*resetAt - unixSeconds(now), now, windowSeconds())) {
        return std::nullopt;
    }
    return resetAt;
}

std::optional<double> UsageWindow::secondsToReset(WallTime now) const {
    if (const std::optional<double> moment = resetMoment(now)) {
        return *moment - unixSeconds(now);
    }
    if (!resetAfterSeconds || !couldReset(*resetAfterSeconds, now, windowSeconds())) {
        return std::nullopt;
    }
    return resetAfterSeconds;
}

}  // namespace tallyfin
