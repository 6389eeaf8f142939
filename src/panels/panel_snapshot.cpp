/*
 * Copies everything one render needs from the view model in a single pass, so the panel is built
 * from one set of values instead of querying the model repeatedly. Pace values are computed at the
 * caller's `now`, while renderedAt is taken from the view model's own clock.
 */
#include "panels/panel_snapshot.h"

#include "state/usage_view_model.h"

namespace tallyfin {

PanelSnapshot PanelSnapshot::from(const UsageViewModel& viewModel, WallTime now) {
    PanelSnapshot snapshot{
        .usage = viewModel.usage(),
        .refreshError = viewModel.refreshError(),
        .isRefreshing = viewModel.isRefreshing(),
        .lastSuccessfulRefresh = viewModel.lastSuccessfulRefresh(),
        .launchAtLoginEnabled = viewModel.launchAtLoginEnabled(),
        .launchAtLoginError = viewModel.launchAtLoginError(),
        .weeklyPaceRatio = viewModel.weeklyPaceRatio(now),
        .dailyPace = viewModel.dailyPace(now),
        .dailyBudget = std::nullopt,
        .now = now,
        .renderedAt = viewModel.now(),
    };
    // The budget is only requested when there is a daily pace; otherwise it stays nullopt.
    if (snapshot.dailyPace) {
        snapshot.dailyBudget = viewModel.dailyBudget(now);
    }
    return snapshot;
}

}  // namespace tallyfin
