#include "state/limit_alert_tracker.h"

#include "state/derived_figures.h"

namespace tallyfin {
namespace {

constexpr double runningLowAtMost = 10;
// Records of one instance may put its reset a little apart when they give only the seconds left,
// counted from when the service answered; a later instance resets at least a window later.
constexpr double sameResetWithin = 300;

// One window of a record, with the figures the alerts read.
struct SeenWindow {
    AllowanceWindow which;
    WindowInstance instance;
    std::optional<double> remainingPercent;
    std::optional<double> secondsToReset;
};

std::optional<SeenWindow> seenWindow(const std::optional<CodexUsage>& usage, AllowanceWindow which,
                                     WallTime now) {
    const RateLimit& rateLimit = *usage->rateLimit;
    const auto& window =
        which == AllowanceWindow::fiveHour ? rateLimit.primaryWindow : rateLimit.secondaryWindow;
    if (!window) {
        return std::nullopt;
    }
    const std::optional<double> secondsToReset = window->secondsToReset(now);
    std::optional<double> resetMoment;
    if (secondsToReset) {
        resetMoment = window->resetMoment(now).value_or(unixSeconds(now) + *secondsToReset);
    }
    return SeenWindow{
        .which = which,
        .instance = {which, resetMoment},
        .remainingPercent = which == AllowanceWindow::fiveHour ? remainingPercent(usage)
                                                               : weeklyRemainingPercent(usage),
        .secondsToReset = secondsToReset,
    };
}

// Whether `seen` is an instance after `known`. An instance without a reset moment cannot be
// told from the one before, so it counts as the same; the first reset moment after none counts
// as a new instance.
bool isLaterInstance(const std::optional<WindowInstance>& known, const WindowInstance& seen) {
    if (!known || known->window != seen.window) {
        return true;
    }
    if (!seen.resetMoment) {
        return false;
    }
    return !known->resetMoment || *seen.resetMoment > *known->resetMoment + sameResetWithin;
}

// The window that holds a limit reached: the one with the least left; on a tie the weekly one,
// whose limit lasts longer.
const SeenWindow* holdingWindow(const std::vector<SeenWindow>& windows) {
    const SeenWindow* holding = nullptr;
    for (const SeenWindow& window : windows) {
        if (window.remainingPercent &&
            (holding == nullptr || *window.remainingPercent <= *holding->remainingPercent)) {
            holding = &window;
        }
    }
    return holding;
}

bool isRunningLow(const SeenWindow& seen) {
    return seen.remainingPercent && *seen.remainingPercent <= runningLowAtMost;
}

LimitAlert alertOf(LimitAlert::Kind kind, const SeenWindow* seen) {
    if (seen == nullptr) {
        return {kind, std::nullopt, std::nullopt, std::nullopt};
    }
    return {kind, seen->which, seen->remainingPercent, seen->secondsToReset};
}

}  // namespace

LimitAlertTracker::WindowMemory& LimitAlertTracker::memoryOf(AllowanceWindow window) {
    return windows_[window == AllowanceWindow::fiveHour ? 0 : 1];
}

std::vector<LimitAlert> LimitAlertTracker::observe(const std::optional<CodexUsage>& usage,
                                                   WallTime now) {
    if (!usage || !usage->rateLimit) {
        return {};
    }
    std::vector<SeenWindow> windows;
    for (const AllowanceWindow which : {AllowanceWindow::fiveHour, AllowanceWindow::weekly}) {
        if (auto seen = seenWindow(usage, which, now)) {
            windows.push_back(*seen);
        }
    }
    const bool limitReached = usage->rateLimit->limitReached == true;
    const SeenWindow* holding = limitReached ? holdingWindow(windows) : nullptr;
    std::vector<LimitAlert> alerts;

    for (const SeenWindow& window : windows) {
        WindowMemory& memory = memoryOf(window.which);
        // Only a known reset moment can tell that the instance at its limit is over.
        if (memory.atLimit && memory.atLimit->resetMoment && window.instance.resetMoment &&
            isLaterInstance(memory.atLimit, window.instance)) {
            alerts.push_back(alertOf(LimitAlert::Kind::allowanceReset, &window));
            memory.atLimit.reset();
        }
        if (window.remainingPercent == 0 || holding == &window) {
            memory.atLimit = window.instance;
        }
    }

    if (limitReached) {
        const WindowInstance instance = holding ? holding->instance : WindowInstance{};
        if (isLaterInstance(limitAnnounced_, instance)) {
            alerts.push_back(alertOf(LimitAlert::Kind::limitReached, holding));
            limitAnnounced_ = instance;
            // The limit's alert already tells what is left of the window that holds it.
            if (holding && isRunningLow(*holding)) {
                memoryOf(holding->which).warnedLow = instance;
            }
        }
    }

    for (const SeenWindow& window : windows) {
        WindowMemory& memory = memoryOf(window.which);
        if (isRunningLow(window) && isLaterInstance(memory.warnedLow, window.instance)) {
            alerts.push_back(alertOf(LimitAlert::Kind::runningLow, &window));
            memory.warnedLow = window.instance;
        }
    }
    return alerts;
}

}  // namespace tallyfin
