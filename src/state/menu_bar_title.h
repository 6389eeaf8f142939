#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/wall_clock.h"
#include "usage/codex_usage.h"

namespace tallyfin {

// One figure of the title: "--" when absent or not finite, otherwise the value rounded half
// away from zero, at least two digits ("07", "00", "100").
[[nodiscard]] std::string titleFigure(std::optional<double> value);

// "Codex H<5-hour left>%/D<daily pace>%/W<weekly left>%", followed by " ⚠" when the last
// refresh failed with nothing to show, or " ⚠ stale" when it failed over an older record.
[[nodiscard]] std::string menuBarTitle(const std::optional<CodexUsage>& usage,
                                       const std::optional<std::string>& refreshError,
                                       WallTime now);

// As wide as the widest title menuBarTitle gives, for desktops that set the title's room aside.
inline constexpr std::string_view widestMenuBarTitle = "Codex H100%/D100%/W100% \u26A0 stale";

}  // namespace tallyfin
