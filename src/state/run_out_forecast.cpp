/*
 * Forecasts whether one usage window's allowance lasts until its reset if use continues at the
 * pace so far, and picks which of a record's two windows runs out first. runOutForecast assumes
 * the used share grows in proportion to elapsed time. firstRunOutForecast applies it to the
 * primary (5-hour) and secondary (weekly) windows and compares the two results.
 */
#include "state/run_out_forecast.h"

#include <algorithm>

namespace tallyfin {
namespace {

// A floor on the elapsed time, so a window only seconds old is not divided by a near-zero span
// into a huge pace.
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
    // Example: a window of 18000 s at elapsed share 0.1 gives 1800 s, raised to 3600; with 50 used
    // and 16200 s remaining, 50 × 19800 = 990000 exceeds 360000, so it runs out.
    const double elapsed =
        std::max(*window.limitWindowSeconds * *elapsedShare, leastElapsedSeconds);
    // used + used / elapsed * remaining <= 100, multiplied out so that a window that lasts exactly
    // until its reset is told without rounding.
    if (used == 0 || used * (elapsed + *remaining) <= 100 * elapsed) {
        return RunOutForecast{};
    }
    // What is left, spent at used / elapsed per second; in the example above, 50 × 3600 / 50 =
    // 3600 s from now.
    return RunOutForecast{(100 - used) * elapsed / used};
}

std::optional<AllowanceForecast> firstRunOutForecast(const std::optional<CodexUsage>& usage,
                                                     WallTime now) {
    if (!usage || !usage->rateLimit) {
        return std::nullopt;
    }
    const auto forecastOf =
        [now](AllowanceWindow which,
              const std::optional<UsageWindow>& window) -> std::optional<AllowanceForecast> {
        if (!window) {
            return std::nullopt;
        }
        const std::optional<RunOutForecast> forecast = runOutForecast(*window, now);
        if (!forecast) {
            return std::nullopt;
        }
        return AllowanceForecast{which, *forecast};
    };
    const auto fiveHour = forecastOf(AllowanceWindow::fiveHour, usage->rateLimit->primaryWindow);
    const auto weekly = forecastOf(AllowanceWindow::weekly, usage->rateLimit->secondaryWindow);
    const auto runsOut = [](const std::optional<AllowanceForecast>& allowance) {
        return allowance && allowance->forecast.runsOutIn.has_value();
    };
    // The comparison is <=, so equal times favour the 5-hour window.
    if (runsOut(fiveHour) &&
        (!runsOut(weekly) || *fiveHour->forecast.runsOutIn <= *weekly->forecast.runsOutIn)) {
        return fiveHour;
    }
    // Neither runs out: the weekly forecast if the weekly window told a pace, otherwise the 5-hour
    // one, which is itself absent when that window told none either.
    return weekly ? weekly : fiveHour;
}

}  // namespace tallyfin
