/*
 * Rounds doubles to 64-bit integers, saturating at the type's ends, and prints them as plain
 * decimal digits.
 */
#include "platform/format/whole_number.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace tallyfin {

std::string wholeNumberText(double value) {
    if (std::isnan(value)) {
        return "--";
    }
    return std::to_string(wholeNumber(value));
}

std::int64_t wholeNumber(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Halves round away from zero: 2.5 gives 3, and -2.5 gives -3.
    const double rounded = std::round(value);
    // 2^63 is exactly representable; every double below it converts without overflow.
    constexpr double limit = 9223372036854775808.0;
    std::int64_t whole = 0;
    // For example 1e19 rounds at or above 2^63 and gives the maximum; exactly -2^63 is not below
    // the limit and converts to the minimum directly.
    if (rounded >= limit) {
        whole = std::numeric_limits<std::int64_t>::max();
    } else if (rounded < -limit) {
        whole = std::numeric_limits<std::int64_t>::min();
    } else {
        whole = static_cast<std::int64_t>(rounded);
    }
    return whole;
}

}  // namespace tallyfin
