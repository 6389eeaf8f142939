#pragma once

#include <optional>
#include <string>

#include "usage/codex_usage.h"

namespace tallyfin {

// How much of the 5-hour allowance is left, as the figure an icon-only tray shows reads: plenty
// above 25, low from 25 down to 11, critical at 10 or less and while the 5-hour allowance holds a
// limit the service reports as reached. Read on the figure as shown, so that a "25" is low and a
// "10" critical whatever the decimals behind them. No figure counts as plenty.
enum class FigureLevel { plenty, low, critical };

[[nodiscard]] FigureLevel figureLevel(const std::optional<CodexUsage>& usage);

// The 5-hour figure as the tray's icon draws it: the share left rounded half away from zero,
// without a leading zero ("8", "73", "100"), or "--" when there is none.
[[nodiscard]] std::string trayFigure(std::optional<double> value);

// Whether either allowance has 10 % or less left, or the service reports its limit as reached:
// the moment the item asks for the user's attention.
[[nodiscard]] bool needsAttention(const std::optional<CodexUsage>& usage);

}  // namespace tallyfin
