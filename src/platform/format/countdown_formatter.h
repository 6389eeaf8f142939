#pragma once

#include <string>

#include "platform/base/wall_clock.h"

namespace tallyfin {

// The compact time left until a reset, as ICU's narrow units of the format locale: "45m",
// "3h 12m", "2d 5h" in English, "1 Std., 58 Min." in German. Past moments read "0m".
class CountdownFormatter {
public:
    CountdownFormatter() = delete;

    [[nodiscard]] static std::string string(WallTime from, WallTime to);
    // The same for an interval in seconds; intervals too large for a 64-bit minute count are
    // shown as the largest such count.
    [[nodiscard]] static std::string string(double seconds);
};

}  // namespace tallyfin
