#pragma once

#include <string>

namespace tallyfin {

// `value` percent, taken to the nearest whole number as wholeNumberText() does: "73%".
[[nodiscard]] std::string percentText(double value);

}  // namespace tallyfin
