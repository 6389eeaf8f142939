#pragma once

#include <optional>

#include "platform/style/color_role.h"
#include "state/pace_band.h"

namespace tallyfin {

// The panel's colour of a weekly pace ratio; the secondary label colour when there is none.
[[nodiscard]] constexpr ColorRole paceColor(std::optional<double> ratio) {
    const auto band = paceBand(ratio);
    if (!band) {
        return ColorRole::secondaryLabel;
    }
    switch (*band) {
        case PaceBand::overPace:
            return ColorRole::systemRed;
        case PaceBand::nearLimit:
            return ColorRole::systemOrange;
        case PaceBand::onTrack:
            return ColorRole::systemGreen;
    }
    return ColorRole::secondaryLabel;
}

}  // namespace tallyfin
