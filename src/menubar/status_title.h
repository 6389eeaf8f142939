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
#include "state/tray_figure.h"

namespace tallyfin {

// What the status item shows, computed from plain values so that it needs no display.

// A refresh error makes the title orange; otherwise the weekly pace band picks red, orange or
// green, and no pace leaves the surface's label colour.
[[nodiscard]] QColor titleBaseColor(bool hasRefreshError, std::optional<double> weeklyPaceRatio);

// The colour of the figure an icon-only tray shows: the title's neutral colour while plenty is
// left, the warning orange when it runs low, red when it is nearly or wholly spent.
[[nodiscard]] QColor trayFigureColor(FigureLevel level);

// The colour of the character the pulse lights up: the base colour 45 % of the way to white.
[[nodiscard]] QColor titleHighlightColor(const QColor& base);

// One run per user-perceived character, the one at `highlightedIndex` (if any) in the highlight
// colour.
[[nodiscard]] StyledTitle styledTitle(const QString& title, const QColor& base,
                                      std::optional<std::int64_t> highlightedIndex);

// The offsets, in user-perceived characters, of the characters that carry a numeric value.
[[nodiscard]] std::vector<std::int64_t> numericCharacterOffsets(const QString& title);

// The greeting, or the last failure with the time of the last success; then, on a second line,
// whether the allowance that runs out first lasts at the pace so far, when that can be told.
[[nodiscard]] QString statusToolTip(const std::optional<std::string>& refreshError,
                                    std::optional<WallTime> lastSuccessfulRefresh,
                                    std::optional<AllowanceForecast> firstRunOut, WallTime now);

}  // namespace tallyfin
