#pragma once

#include <QtGlobal>
#include <optional>
#include <string>

#include "panels/text_content.h"
#include "platform/base/wall_clock.h"
#include "platform/style/color_role.h"
#include "usage/codex_usage.h"

namespace tallyfin {

// What one allowance row shows, top to bottom. Fixed colours: caption, hourly rate and
// countdown in the secondary text colour, reset moment in the primary one.
struct WindowRowContent {
    // The mark on the bar where the window stands: use past it is ahead of an even pace.
    struct ElapsedMark {
        double percent = 0;  // share of the window gone by, 0 to 100
        std::string description;

        bool operator==(const ElapsedMark&) const = default;
    };
    struct Allowance {
        double usedPercent = 0;  // the progress bar's value, 0 to 100
        TextContent used;
        TextContent remaining;
        std::optional<ElapsedMark> elapsed;

        bool operator==(const Allowance&) const = default;
    };
    struct Reset {
        std::string moment;     // "Resets " and the date
        std::string countdown;  // "Resets in " and the time left

        bool operator==(const Reset&) const = default;
    };

    std::string caption;
    std::optional<Allowance> allowance;  // absent: "Usage unavailable" and no bar
    std::optional<std::string> hourlyRate;
    std::optional<Reset> reset;
    std::optional<TextContent> forecast;  // when the allowance runs out at the pace so far

    bool operator==(const WindowRowContent&) const = default;
};

inline constexpr const char* usageUnavailableText =
    QT_TRANSLATE_NOOP("WindowRow", "Usage unavailable");

// `percentageColor` absent means the primary text colour for the percentages and the secondary
// text colour for the forecast.
[[nodiscard]] WindowRowContent buildWindowRow(std::string caption, const UsageWindow& window,
                                              WallTime now,
                                              std::optional<ColorRole> percentageColor,
                                              bool showsHourlyRate);

}  // namespace tallyfin
