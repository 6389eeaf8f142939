#pragma once

#include <string>

namespace tallyfin {

// `value` percent, taken to the nearest whole number as wholeNumberText() does, in the format
// locale's digits and form: "73%", "73 %", "٧٣٪", never with
// thousands separators. Not-a-number shows as "--".
[[nodiscard]] std::string percentText(double value);

}  // namespace tallyfin
