#pragma once

#include <optional>
#include <string>

#include "platform/base/wall_clock.h"
#include "usage/codex_usage.h"

namespace tallyfin {

class UsageViewModel;

// Everything one render of the panel reads from the view model, taken at once.
struct PanelSnapshot {
    std::optional<CodexUsage> usage;
    std::optional<std::string> refreshError;
    bool isRefreshing = false;
    std::optional<WallTime> lastSuccessfulRefresh;
    bool launchAtLoginEnabled = false;
    std::optional<std::string> launchAtLoginError;
    // At `now`; the budget is only asked for when there is a pace.
    std::optional<double> weeklyPaceRatio;
    std::optional<double> dailyPace;
    std::optional<double> dailyBudget;
    // The panel's moment for countdowns and pace, and the wall-clock time of the render, which
    // the "Last checked" phrase is measured from.
    WallTime now;
    WallTime renderedAt;

    [[nodiscard]] static PanelSnapshot from(const UsageViewModel& viewModel, WallTime now);
};

}  // namespace tallyfin
