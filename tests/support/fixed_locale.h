#pragma once

#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace tallyfin {

// Dates and numbers read in US English and UTC, so that the texts a test expects are fixed
// whatever the machine's settings.
inline void useUsEnglishAndUtc() {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale::getUS(), status);
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("UTC"));
}

}  // namespace tallyfin
