/*
 * Formats moments as text through ICU in the default locale: an abbreviated date with short time,
 * a relative phrase chosen from a table of unit sizes, and an upcoming moment that uses the
 * relative phrase within a day and a weekday with time beyond it. Seconds become ICU milliseconds
 * through toUDate, which clamps them to the calendar's range. Each function returns an empty
 * string when its ICU formatter cannot be created or, where a status is checked, reports failure.
 */
#include "platform/format/date_text.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

namespace tallyfin {
namespace {

// The Gregorian calendar's range in ICU, in milliseconds either side of 1970.
constexpr double calendarLimitMillis = 1.8e17;

// NaN maps to the epoch itself; for example 1e16 seconds gives 1e19 milliseconds, which is clamped
// to 1.8e17.
UDate toUDate(double seconds) {
    if (std::isnan(seconds)) {
        return 0;
    }
    // The clamp also catches both infinities, which land on the calendar's ends.
    return std::clamp(seconds * 1000.0, -calendarLimitMillis, calendarLimitMillis);
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

struct UnitStep {
    URelativeDateTimeUnit unit;
    double seconds;
};

// Largest first: the phrase uses the largest unit of which at least one whole one fits.
constexpr double secondsPerDay = 86400;

// Months count as 30 days and years as 365, so longer spans are approximate: 400 days gives one
// year, and 59 days gives one month.
constexpr UnitStep unitSteps[] = {
    {UDAT_REL_UNIT_YEAR, 365.0 * 86400}, {UDAT_REL_UNIT_MONTH, 30.0 * 86400},
    {UDAT_REL_UNIT_WEEK, 7.0 * 86400},   {UDAT_REL_UNIT_DAY, secondsPerDay},
    {UDAT_REL_UNIT_HOUR, 3600.0},        {UDAT_REL_UNIT_MINUTE, 60.0},
};

}  // namespace

std::string abbreviatedDateTime(WallTime time) {
    return abbreviatedDateTime(unixSeconds(time));
}

std::string abbreviatedDateTime(double seconds) {
    const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(
        icu::DateFormat::kMedium, icu::DateFormat::kShort, icu::Locale::getDefault()));
    if (!format) {
        return {};
    }
    icu::UnicodeString text;
    format->format(toUDate(seconds), text);
    return toUtf8(text);
}

std::string relativePhrase(WallTime time, WallTime reference) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(icu::Locale::getDefault(), nullptr, UDAT_STYLE_LONG,
                                             UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status)) {
        return {};
    }
    const double delta = unixSeconds(time) - unixSeconds(reference);
    icu::UnicodeString text;
    bool phrased = false;
    // For example a delta of -90000 seconds truncates to 0 years, months and weeks, then to -1
    // day, so the day unit is formatted with offset -1.
    for (const UnitStep& step : unitSteps) {
        const double count = std::trunc(delta / step.seconds);
        if (std::fabs(count) >= 1.0) {
            formatter.format(count, step.unit, text, status);
            phrased = true;
            break;
        }
    }
    // Under a minute either way, zero included, no unit reaches one whole count, so the locale's
    // word for now is used.
    if (!phrased) {
        formatter.format(UDAT_DIRECTION_PLAIN, UDAT_ABSOLUTE_NOW, text, status);
    }
    if (U_FAILURE(status)) {
        return {};
    }
    return toUtf8(text);
}

std::string upcomingMoment(double seconds, WallTime reference) {
    // Negative seconds are raised to zero, so a past moment reads as now rather than as a phrase
    // about the past.
    if (seconds < secondsPerDay) {
        const auto ahead = std::chrono::duration<double>(std::max(seconds, 0.0));
        return relativePhrase(reference + std::chrono::duration_cast<WallTime::duration>(ahead),
                              reference);
    }
    UErrorCode status = U_ZERO_ERROR;
    // The skeleton asks for an abbreviated weekday, the hour in the locale's preferred cycle and
    // two-digit minutes, in the locale's own order.
    const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createInstanceForSkeleton(
        UNICODE_STRING_SIMPLE("EEEjmm"), icu::Locale::getDefault(), status));
    if (U_FAILURE(status) || !format) {
        return {};
    }
    icu::UnicodeString text;
    format->format(toUDate(unixSeconds(reference) + seconds), text);
    return toUtf8(text);
}

}  // namespace tallyfin
