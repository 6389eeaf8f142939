#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/wall_clock.h"
#include "platform/statusitem/status_item.h"
#include "state/run_out_forecast.h"

namespace tallyfin {

// What the status item shows, computed from plain values so that it needs no display.

// A refresh error makes the title orange; otherwise the weekly pace band picks red, orange or
// green, and no pace leaves the surface's label colour.
[[nodiscard]] QColor titleBaseColor(bool hasRefreshError, std::optional<double> weeklyPaceRatio);

// The colour of the character the pulse lights up: the base colour 45 % of the way to white.
[[nodiscard]] QColor titleHighlightColor(const QColor& base);

// One run per user-perceived character, the one at `highlightedIndex` (if any) in the highlight
// colour.
[[nodiscard]] StyledTitle styledTitle(const QString& title, const QColor& base,
                                      std::optional<std::int64_t> highlightedIndex);

// The offsets, in user-perceived characters, of the characters that carry a numeric value.
[[nodiscard]] std::vector<std::int64_t> numericCharacterOffsets(const QString& title);

// The greeting, or the last failure with the time of the last success; then, on a second line,
// whether the weekly allowance lasts at the pace so far, when that can be told.
[[nodiscard]] QString statusToolTip(const std::optional<std::string>& refreshError,
                                    std::optional<WallTime> lastSuccessfulRefresh,
                                    std::optional<RunOutForecast> weeklyForecast, WallTime now);

}  // namespace tallyfin
