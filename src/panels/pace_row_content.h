#pragma once

#include <QtGlobal>
#include <optional>

#include "panels/text_content.h"

namespace tallyfin {

// What the weekly pace row shows under its "Weekly pace" header.
struct PaceRowContent {
    std::optional<TextContent> verdict;  // semibold, at the trailing edge of the header
    TextContent dailyLine;

    bool operator==(const PaceRowContent&) const = default;
};

inline constexpr const char* weeklyPaceHeader = QT_TRANSLATE_NOOP("PaceRow", "Weekly pace");

// The figures at the panel's moment; the budget only matters when a pace is present.
[[nodiscard]] PaceRowContent buildPaceRow(std::optional<double> weeklyPaceRatio,
                                          std::optional<double> dailyPace,
                                          std::optional<double> dailyBudget);

}  // namespace tallyfin
