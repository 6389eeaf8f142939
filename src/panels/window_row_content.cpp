#include "panels/window_row_content.h"

#include <algorithm>
#include <utility>

#include "platform/format/countdown_formatter.h"
#include "platform/format/date_text.h"
#include "platform/format/whole_number.h"
#include "state/run_out_forecast.h"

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
        .elapsed = std::nullopt,
    };
}

std::optional<WindowRowContent::ElapsedMark> elapsedMarkOf(const UsageWindow& window,
                                                           WallTime now) {
    const auto share = window.elapsedShare(now);
    if (!share) {
        return std::nullopt;
    }
    const double percent = *share * 100.0;
    return WindowRowContent::ElapsedMark{percent,
                                         wholeNumberText(percent) + "% of the window elapsed"};
}

std::optional<std::string> hourlyRateOf(const UsageWindow& window, WallTime now) {
    const auto pace = window.hourlyPacePercent(now);
    const auto length = window.windowSeconds();
    if (!pace || !length) {
        return std::nullopt;
    }
    const double budget = 360000.0 / *length;
    return "Hourly rate: " + wholeNumberText(*pace) + "% / " + wholeNumberText(budget) + "% budget";
}

std::optional<TextContent> forecastOf(const UsageWindow& window, WallTime now, ColorRole color) {
    const auto forecast = runOutForecast(window, now);
    if (!forecast) {
        return std::nullopt;
    }
    const std::string text = forecast->runsOutIn
                                 ? "runs out " + upcomingMoment(*forecast->runsOutIn, now)
                                 : std::string("lasts until reset");
    return TextContent{"At this pace: " + text, color, TextWeight::regular};
}

}  // namespace

WindowRowContent buildWindowRow(std::string caption, const UsageWindow& window, WallTime now,
                                std::optional<ColorRole> percentageColor, bool showsHourlyRate) {
    WindowRowContent content;
    content.caption = std::move(caption);
    if (window.usedPercent) {
        content.allowance =
            allowanceOf(*window.usedPercent, percentageColor.value_or(ColorRole::primary));
        content.allowance->elapsed = elapsedMarkOf(window, now);
    }
    if (showsHourlyRate) {
        content.hourlyRate = hourlyRateOf(window, now);
    }
    if (const auto resetAt = window.resetMoment(now)) {
        content.reset = WindowRowContent::Reset{
            .moment = "Resets " + abbreviatedDateTime(*resetAt),
            .countdown = "Resets in " + CountdownFormatter::string(*resetAt - unixSeconds(now)),
        };
    }
    content.forecast = forecastOf(window, now, percentageColor.value_or(ColorRole::secondaryText));
    return content;
}

}  // namespace tallyfin
