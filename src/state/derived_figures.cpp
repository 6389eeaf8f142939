/*
 * Derives the displayed figures from the optional usage record: the 5-hour figure reads the
 * primary window and every weekly one the secondary window, and each returns none as soon as the
 * record, its rate limit, that window or the field it needs is absent.
 */
#include "state/derived_figures.h"

#include <algorithm>

namespace tallyfin {
namespace {

// Percent times seconds per day; divided by the window length in seconds it gives the percent one
// day is worth: a 604,800 s week gives 8,640,000 / 604,800 ≈ 14.29.
constexpr double percentSecondsPerDay = 100.0 * 86'400.0;

const UsageWindow* primaryWindow(const std::optional<CodexUsage>& usage) {
    if (!usage || !usage->rateLimit || !usage->rateLimit->primaryWindow) {
        return nullptr;
    }
    return &*usage->rateLimit->primaryWindow;
}

const UsageWindow* weeklyWindow(const std::optional<CodexUsage>& usage) {
    if (!usage || !usage->rateLimit || !usage->rateLimit->secondaryWindow) {
        return nullptr;
    }
    return &*usage->rateLimit->secondaryWindow;
}

std::optional<double> remainingOf(const UsageWindow* window) {
    if (window == nullptr || !window->usedPercent) {
        return std::nullopt;
    }
    const double used = *window->usedPercent;
    // Written so that a used share that is not a number also counts as nothing used.
    if (used >= 0) {
        // A used share above 100, say 130, gives 0 left; 40 gives 60.
        return 100.0 - std::min(used, 100.0);
    }
    return 100.0;
}

}  // namespace

std::optional<double> remainingPercent(const std::optional<CodexUsage>& usage) {
    return remainingOf(primaryWindow(usage));
}

std::optional<double> weeklyRemainingPercent(const std::optional<CodexUsage>& usage) {
    return remainingOf(weeklyWindow(usage));
}

std::optional<double> dailyPace(const std::optional<CodexUsage>& usage, WallTime at) {
    const UsageWindow* window = weeklyWindow(usage);
    if (window == nullptr) {
        return std::nullopt;
    }
    return window->dailyPacePercent(at);
}

std::optional<double> dailyBudget(const std::optional<CodexUsage>& usage) {
    const UsageWindow* window = weeklyWindow(usage);
    const std::optional<double> length = window == nullptr ? std::nullopt : window->windowSeconds();
    if (!length) {
        return std::nullopt;
    }
    return percentSecondsPerDay / *length;
}

std::optional<double> weeklyPaceRatio(const std::optional<CodexUsage>& usage, WallTime at) {
    const std::optional<double> pace = dailyPace(usage, at);
    if (!pace) {
        return std::nullopt;
    }
    const std::optional<double> budget = dailyBudget(usage);
    // Rejects a zero, negative or NaN budget, so the pace is never divided by zero.
    if (!budget || !(*budget > 0)) {
        return std::nullopt;
    }
    return *pace / *budget;
}

}  // namespace tallyfin
