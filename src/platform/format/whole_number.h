#pragma once

#include <cstdint>
#include <string>

namespace tallyfin {

// `value` taken to the nearest whole number, halves away from zero, in plain decimal digits.
// Values beyond the signed 64-bit range are shown at its ends; not-a-number shows as "--".
[[nodiscard]] std::string wholeNumberText(double value);
// The same number as an integer; not-a-number gives 0.
[[nodiscard]] std::int64_t wholeNumber(double value);

}  // namespace tallyfin
