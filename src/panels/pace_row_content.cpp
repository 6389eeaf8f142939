#include "panels/pace_row_content.h"

#include "panels/pace_color.h"
#include "platform/format/whole_number.h"

namespace tallyfin {
namespace {

const char* verdictText(PaceBand band) {
    switch (band) {
        case PaceBand::overPace:
            return "Over pace";
        case PaceBand::nearLimit:
            return "Near limit";
        case PaceBand::onTrack:
            return "On track";
    }
    return "";
}

}  // namespace

PaceRowContent buildPaceRow(std::optional<double> weeklyPaceRatio, std::optional<double> dailyPace,
                            std::optional<double> dailyBudget) {
    PaceRowContent content;
    const ColorRole color = paceColor(weeklyPaceRatio);
    if (const auto band = paceBand(weeklyPaceRatio)) {
        content.verdict = TextContent{verdictText(*band), color, TextWeight::semibold};
    }
    if (dailyPace && dailyBudget) {
        content.dailyLine = {"Daily pace: " + wholeNumberText(*dailyPace) + "% / " +
                                 wholeNumberText(*dailyBudget) + "% budget",
                             color, TextWeight::regular};
    } else {
        content.dailyLine = {"Daily pace unavailable", ColorRole::secondaryText,
                             TextWeight::regular};
    }
    return content;
}

}  // namespace tallyfin
