/*
 * Turns one UsageWindow at the moment now into the texts and colours of an allowance row.
 * buildWindowRow fills each optional part only when the window can supply it: the allowance and
 * elapsed mark come from the used percentage and elapsed share, the hourly rate appears only when
 * asked for, the reset lines come from the reset moment, and the forecast comes from
 * runOutForecast. Every shown string goes through the WindowRow translation context.
 */
#include "panels/window_row_content.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include "panels/forecast_text.h"
#include "platform/format/countdown_formatter.h"
#include "platform/format/date_text.h"
#include "platform/format/percent_text.h"
#include "state/run_out_forecast.h"

namespace tallyfin {
namespace {

constexpr double boldRemainingAtMost = 20.0;

QString percentage(double value) {
    return QString::fromStdString(percentText(value));
}

WindowRowContent::Allowance allowanceOf(double reportedUsed, ColorRole color) {
    // Clamped to 0 to 100: 130 gives used 100 and remaining 0, while -5 or NaN gives used 0 and
    // remaining 100, since NaN > 0 is false.
    const double used = reportedUsed > 0 ? std::min(reportedUsed, 100.0) : 0.0;
    // Remaining at or below boldRemainingAtMost turns semibold: used 80 leaves 20, which is
    // semibold, while used 79.5 leaves 20.5, which is regular.
    const double remaining = 100.0 - used;
    // elapsed stays empty here; buildWindowRow fills it afterwards.
    return {
        .usedPercent = used,
        //: %1 is a percentage such as "73%".
        .used = {QCoreApplication::translate("WindowRow", "%1 used")
                     .arg(percentage(used))
                     .toStdString(),
                 color, TextWeight::regular},
        //: %1 is a percentage such as "27%".
        .remaining = {QCoreApplication::translate("WindowRow", "%1 remaining")
                          .arg(percentage(remaining))
                          .toStdString(),
                      color,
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
    // The share is a fraction, so 0.4 becomes a mark at 40.
    const double percent = *share * 100.0;
    //: What screen readers say of the mark on the bar; %1 is a percentage such as "40%".
    return WindowRowContent::ElapsedMark{
        percent, QCoreApplication::translate("WindowRow", "%1 of the window elapsed")
                     .arg(percentage(percent))
                     .toStdString()};
}

std::optional<std::string> hourlyRateOf(const UsageWindow& window, WallTime now) {
    const auto pace = window.hourlyPacePercent(now);
    const auto length = window.windowSeconds();
    if (!pace || !length) {
        return std::nullopt;
    }
    // An even pace spends 100 percent over the whole window, which is 3600 seconds times 100
    // divided by the window's length. A five-hour window of 18000 seconds gives 20 per hour, and a
    // week of 604800 seconds gives about 0.6.
    const double budget = 360000.0 / *length;
    //: %1 is the share of the window used per hour so far, %2 the share an even pace allows.
    return QCoreApplication::translate("WindowRow", "Hourly rate: %1 / %2 budget")
        .arg(percentage(*pace), percentage(budget))
        .toStdString();
}

std::optional<TextContent> forecastOf(const UsageWindow& window, WallTime now, ColorRole color) {
    const auto forecast = runOutForecast(window, now);
    if (!forecast) {
        return std::nullopt;
    }
    //: %1 is a forecast: "runs out in 2 hours", "runs out Thu 3:40 PM" or "lasts until reset".
    return TextContent{QCoreApplication::translate("WindowRow", "At this pace: %1")
                           .arg(QString::fromStdString(forecastText(forecast->runsOutIn, now)))
                           .toStdString(),
                       color, TextWeight::regular};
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
    // Without a reset moment the row has no reset lines.
    if (const auto resetAt = window.resetMoment(now)) {
        // The countdown is the reset's Unix second minus now's, for example 7080 seconds, which
        // the formatter writes as the time left.
        content.reset = WindowRowContent::Reset{
            //: %1 is a date and time such as "Dec 16, 2026, 10:26 PM".
            .moment = QCoreApplication::translate("WindowRow", "Resets %1")
                          .arg(QString::fromStdString(abbreviatedDateTime(*resetAt)))
                          .toStdString(),
            //: %1 is the time left, such as "1h 58m".
            .countdown = QCoreApplication::translate("WindowRow", "Resets in %1")
                             .arg(QString::fromStdString(
                                 CountdownFormatter::string(*resetAt - unixSeconds(now))))
                             .toStdString(),
        };
    }
    content.forecast = forecastOf(window, now, percentageColor.value_or(ColorRole::secondaryText));
    return content;
}

}  // namespace tallyfin
