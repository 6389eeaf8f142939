#include "platform/format/countdown_formatter.h"

#include <unicode/listformatter.h>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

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

struct Count {
    std::int64_t count;
    icu::MeasureUnit unit;
};

// Minutes alone within the hour, hours and minutes within the day, days and hours beyond.
std::vector<Count> countsOf(std::int64_t minutes) {
    if (minutes <= 59) {
        return {{minutes, icu::MeasureUnit::getMinute()}};
    }
    if (minutes <= 1439) {
        return {{minutes / 60, icu::MeasureUnit::getHour()},
                {minutes % 60, icu::MeasureUnit::getMinute()}};
    }
    return {{minutes / 1440, icu::MeasureUnit::getDay()},
            {(minutes / 60) % 24, icu::MeasureUnit::getHour()}};
}

}  // namespace

std::string CountdownFormatter::string(WallTime from, WallTime to) {
    return string(unixSeconds(to) - unixSeconds(from));
}

// Each count in its unit form, joined as the locale joins units; counts go without thousands
// separators, as every figure of the app does. English keeps the app's narrow "1h 58m"; other
// languages take ICU's short units, since their narrow forms fall back to Latin letters (Japanese
// "1h58m") or to single letters a reader does not expect (Ukrainian "58х").
std::string CountdownFormatter::string(double seconds) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale& locale = icu::Locale::getDefault();
    const UNumberUnitWidth width = std::string_view(locale.getLanguage()) == "en"
                                       ? UNUM_UNIT_WIDTH_NARROW
                                       : UNUM_UNIT_WIDTH_SHORT;
    std::vector<icu::UnicodeString> parts;
    for (const Count& count : countsOf(wholeMinutes(seconds))) {
        parts.push_back(icu::number::NumberFormatter::withLocale(locale)
                            .unit(count.unit)
                            .unitWidth(width)
                            .grouping(UNUM_GROUPING_OFF)
                            .formatInt(count.count, status)
                            .toString(status));
    }
    const std::unique_ptr<icu::ListFormatter> list(icu::ListFormatter::createInstance(
        locale, ULISTFMT_TYPE_UNITS, ULISTFMT_WIDTH_NARROW, status));
    icu::UnicodeString text;
    if (U_FAILURE(status) || !list) {
        return {};
    }
    list->format(parts.data(), static_cast<int32_t>(parts.size()), text, status);
    if (U_FAILURE(status)) {
        return {};
    }
    std::string result;
    text.toUTF8String(result);
    return result;
}

}  // namespace tallyfin
