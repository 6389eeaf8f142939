#pragma once

#include <optional>

#include "platform/base/wall_clock.h"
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
// The same for the weekly window of a record, if there is one.
[[nodiscard]] std::optional<RunOutForecast> weeklyRunOutForecast(
    const std::optional<CodexUsage>& usage, WallTime now);

}  // namespace tallyfin
