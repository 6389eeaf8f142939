#pragma once

#include <optional>

#include "platform/base/wall_clock.h"
#include "usage/codex_usage.h"

// The figures shown for a usage record, computed afresh on every call. Each is none as soon as
// a part of the record it reads is missing.
namespace tallyfin {

// Share of the 5-hour allowance still available, always within [0, 100].
[[nodiscard]] std::optional<double> remainingPercent(const std::optional<CodexUsage>& usage);
// Share of the weekly allowance still available, always within [0, 100].
[[nodiscard]] std::optional<double> weeklyRemainingPercent(const std::optional<CodexUsage>& usage);
// Percent of the weekly allowance used per elapsed day.
[[nodiscard]] std::optional<double> dailyPace(const std::optional<CodexUsage>& usage, WallTime at);
// Percent of the weekly allowance one day represents when spread evenly.
[[nodiscard]] std::optional<double> dailyBudget(const std::optional<CodexUsage>& usage);
// Daily pace over daily budget; 1 means use exactly on schedule.
[[nodiscard]] std::optional<double> weeklyPaceRatio(const std::optional<CodexUsage>& usage,
                                                    WallTime at);

}  // namespace tallyfin
