/*
 * Builds the weekly pace row's texts from optional figures. The pace ratio picks a band, and the
 * band gives both the verdict's words and the colour shared by the verdict and the daily line.
 * Without a band there is no verdict. Without both a daily pace and a budget, the daily line says
 * the pace is unavailable, in the secondary text colour.
 */
#include "panels/pace_row_content.h"

#include <QCoreApplication>

#include "panels/pace_color.h"
#include "platform/format/percent_text.h"

namespace tallyfin {
namespace {

QString verdictText(PaceBand band) {
    switch (band) {
        case PaceBand::overPace:
            return QCoreApplication::translate("PaceRow", "Over pace");
        case PaceBand::nearLimit:
            return QCoreApplication::translate("PaceRow", "Near limit");
        case PaceBand::onTrack:
            return QCoreApplication::translate("PaceRow", "On track");
    }
    return {};
}

QString percentage(double value) {
    return QString::fromStdString(percentText(value));
}

}  // namespace

PaceRowContent buildPaceRow(std::optional<double> weeklyPaceRatio, std::optional<double> dailyPace,
                            std::optional<double> dailyBudget) {
    PaceRowContent content;
    // The colour is set even without a band, where it is the secondary label colour; a daily line
    // with figures but no ratio then shows in that colour.
    const ColorRole color = paceColor(weeklyPaceRatio);
    if (const auto band = paceBand(weeklyPaceRatio)) {
        content.verdict =
            TextContent{verdictText(*band).toStdString(), color, TextWeight::semibold};
    }
    // Both figures are needed, because a pace without its budget, or a budget without a pace, has
    // nothing to set against.
    if (dailyPace && dailyBudget) {
        //: %1 is the share of the weekly allowance used per day so far, %2 the share an even
        //: pace allows.
        content.dailyLine = {QCoreApplication::translate("PaceRow", "Daily pace: %1 / %2 budget")
                                 .arg(percentage(*dailyPace), percentage(*dailyBudget))
                                 .toStdString(),
                             color, TextWeight::regular};
    } else {
        content.dailyLine = {
            QCoreApplication::translate("PaceRow", "Daily pace unavailable").toStdString(),
            ColorRole::secondaryText, TextWeight::regular};
    }
    return content;
}

}  // namespace tallyfin
