#pragma once

#include <optional>

#include "platform/style/color_role.h"
#include "state/pace_band.h"

namespace tallyfin {

// The colour of a weekly pace band wherever it shows: the panel's pace verdict and the status
// item's title.
[[nodiscard]] constexpr ColorRole paceColor(PaceBand band) {
    switch (band) {
        case PaceBand::overPace:
            return ColorRole::systemRed;
        case PaceBand::nearLimit:
            return ColorRole::systemOrange;
        case PaceBand::onTrack:
            return ColorRole::systemGreen;
    }
    return ColorRole::systemGreen;
}

// The panel's colour of a weekly pace ratio; the secondary label colour when there is none.
[[nodiscard]] constexpr ColorRole paceColor(std::optional<double> ratio) {
    const auto band = paceBand(ratio);
    return band ? paceColor(*band) : ColorRole::secondaryLabel;
}

}  // namespace tallyfin
