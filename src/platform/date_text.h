#pragma once

#include <string>

#include "platform/wall_clock.h"

namespace tallyfin {

// `time` in the user's locale and time zone: abbreviated date and short time (ICU medium date,
// short time), for instance "Dec 16, 2026, 10:26 PM".
[[nodiscard]] std::string abbreviatedDateTime(WallTime time);

// `time` relative to `reference` in the user's locale, long units with named forms
// ("now", "yesterday", "5 minutes ago").
[[nodiscard]] std::string relativePhrase(WallTime time, WallTime reference);

}  // namespace tallyfin
