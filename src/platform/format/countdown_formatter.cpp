#include "platform/format/countdown_formatter.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace tallyfin {
namespace {

std::int64_t wholeMinutes(double seconds) {
    const double minutes = std::trunc(seconds / 60.0);
    if (!(minutes > 0)) {
        return 0;
    }
    constexpr double limit = 9223372036854775808.0;
    if (minutes >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return static_cast<std::int64_t>(minutes);
}

}  // namespace

std::string CountdownFormatter::string(WallTime from, WallTime to) {
    return string(unixSeconds(to) - unixSeconds(from));
}

std::string CountdownFormatter::string(double seconds) {
    const std::int64_t minutes = wholeMinutes(seconds);
    if (minutes <= 59) {
        return std::to_string(minutes) + "m";
    }
    if (minutes <= 1439) {
        return std::to_string(minutes / 60) + "h " + std::to_string(minutes % 60) + "m";
    }
    return std::to_string(minutes / 1440) + "d " + std::to_string((minutes / 60) % 24) + "h";
}

}  // namespace tallyfin
