#pragma once

#include <string>

#include "platform/base/wall_clock.h"

namespace tallyfin {

// `time` in the user's locale and time zone: abbreviated date and short time (ICU medium date,
// short time), for instance "Dec 16, 2026, 10:26 PM".
[[nodiscard]] std::string abbreviatedDateTime(WallTime time);
// The same for a moment in seconds since 1970-01-01 00:00:00 UTC; moments beyond the calendar's
// range are shown at its ends.
[[nodiscard]] std::string abbreviatedDateTime(double unixSeconds);

// `time` relative to `reference` in the user's locale, long units with named forms
// ("now", "yesterday", "5 minutes ago").
[[nodiscard]] std::string relativePhrase(WallTime time, WallTime reference);

// A moment `seconds` after `reference`: within a day the relative phrase ("in 2 hours", "now"),
// beyond it the abbreviated weekday with the short time ("Thu 3:40 PM").
[[nodiscard]] std::string upcomingMoment(double seconds, WallTime reference);

}  // namespace tallyfin
