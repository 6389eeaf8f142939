#pragma once

#include <optional>

namespace tallyfin {

// Where a weekly pace ratio stands; no ratio, no verdict. Comparisons are strict, so a ratio of
// exactly 1.1 is near the limit and one of exactly 0.9 is on track.
enum class PaceBand { onTrack, nearLimit, overPace };

[[nodiscard]] constexpr std::optional<PaceBand> paceBand(std::optional<double> ratio) {
    if (!ratio) {
        return std::nullopt;
    }
    if (*ratio > 1.1) {
        return PaceBand::overPace;
    }
    if (*ratio > 0.9) {
        return PaceBand::nearLimit;
    }
    return PaceBand::onTrack;
}

}  // namespace tallyfin
