#pragma once

#include <optional>

#include "platform/base/wall_clock.h"
#include "state/allowance_window.h"
#include "usage/codex_usage.h"

namespace tallyfin {

// Whether a window's allowance lasts until its reset if use goes on at the pace so far.
struct RunOutForecast {
    // Seconds from now until nothing is left; absent when the allowance lasts until the reset.
    std::optional<double> runsOutIn;

    bool operator==(const RunOutForecast&) const = default;
};

// The pace is that of the daily pace: the used share over the time elapsed, which counts as at
// least an hour. Absent where the window tells no pace.
[[nodiscard]] std::optional<RunOutForecast> runOutForecast(const UsageWindow& window, WallTime now);
// The forecast of one allowance of a record.
struct AllowanceForecast {
    AllowanceWindow window = AllowanceWindow::weekly;
    RunOutForecast forecast;

    bool operator==(const AllowanceForecast&) const = default;
};

// The allowance that runs out first at the pace so far, the 5-hour one when both run out at the
// same moment; when neither runs out, the weekly one (it lasts until its reset), or the 5-hour one
// where the weekly window tells no pace. Absent where neither window tells one.
[[nodiscard]] std::optional<AllowanceForecast> firstRunOutForecast(
    const std::optional<CodexUsage>& usage, WallTime now);

}  // namespace tallyfin
