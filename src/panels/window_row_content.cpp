#include "panels/window_row_content.h"

#include <algorithm>
#include <utility>

#include "panels/countdown_formatter.h"
#include "panels/whole_number.h"
#include "platform/date_text.h"

namespace tallyfin {
namespace {

constexpr double boldRemainingAtMost = 20.0;

WindowRowContent::Allowance allowanceOf(double reportedUsed, ColorRole color) {
    const double used = reportedUsed > 0 ? std::min(reportedUsed, 100.0) : 0.0;
    const double remaining = 100.0 - used;
    return {
        .usedPercent = used,
        .used = {wholeNumberText(used) + "% used", color, TextWeight::regular},
        .remaining = {wholeNumberText(remaining) + "% remaining", color,
                      remaining <= boldRemainingAtMost ? TextWeight::semibold
                                                       : TextWeight::regular},
    };
}

std::optional<std::string> hourlyRateOf(const UsageWindow& window, WallTime now) {
    const auto pace = window.hourlyPacePercent(now);
    if (!pace || !window.limitWindowSeconds || !(*window.limitWindowSeconds > 0)) {
        return std::nullopt;
    }
    const double budget = 360000.0 / *window.limitWindowSeconds;
    return "Hourly rate: " + wholeNumberText(*pace) + "% / " + wholeNumberText(budget) + "% budget";
}

}  // namespace

WindowRowContent buildWindowRow(std::string caption, const UsageWindow& window, WallTime now,
                                std::optional<ColorRole> percentageColor, bool showsHourlyRate) {
    WindowRowContent content;
    content.caption = std::move(caption);
    if (window.usedPercent) {
        content.allowance =
            allowanceOf(*window.usedPercent, percentageColor.value_or(ColorRole::primary));
    }
    if (showsHourlyRate) {
        content.hourlyRate = hourlyRateOf(window, now);
    }
    if (window.resetAt) {
        content.reset = WindowRowContent::Reset{
            .moment = "Resets " + abbreviatedDateTime(*window.resetAt),
            .countdown =
                "Resets in " + CountdownFormatter::string(*window.resetAt - unixSeconds(now)),
        };
    }
    return content;
}

}  // namespace tallyfin
