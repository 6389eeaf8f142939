#pragma once

#include <string>
#include <vector>

#include "panels/panel_snapshot.h"

namespace tallyfin {

// A named state of the panel, with figures as the view model would derive them.
struct PanelSample {
    std::string name;
    PanelSnapshot snapshot;
};

// The states the gallery draws, all at one fixed moment.
[[nodiscard]] std::vector<PanelSample> panelSamples();

// The moment the samples are taken at: 2026-12-16 22:30 UTC.
inline constexpr WallTime sampleMoment = WallTime{std::chrono::seconds{1'797'460'200}};

}  // namespace tallyfin
