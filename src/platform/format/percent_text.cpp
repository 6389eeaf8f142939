/*
 * Formats a rounded percentage with ICU's percent unit in the default locale, and falls back to
 * wholeNumberText when there is nothing to format or ICU fails.
 */
#include "platform/format/percent_text.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include <cmath>

#include "platform/format/whole_number.h"

namespace tallyfin {

std::string percentText(double value) {
    // NaN goes straight to wholeNumberText, which shows "--" with no percent sign.
    if (std::isnan(value)) {
        return wholeNumberText(value);
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text =
        icu::number::NumberFormatter::withLocale(icu::Locale::getDefault())
            .unit(icu::NoUnit::percent())
            .grouping(UNUM_GROUPING_OFF)
            .formatInt(wholeNumber(value), status)
            .toString(status);
    // On an ICU failure the plain digits get a bare "%" appended, so a number is still shown.
    if (U_FAILURE(status)) {
        return wholeNumberText(value) + "%";
    }
    std::string result;
    text.toUTF8String(result);
    return result;
}

}  // namespace tallyfin
