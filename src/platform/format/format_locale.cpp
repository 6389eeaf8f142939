/*
 * Builds the ICU locale name from the language of the app's texts and the region of LC_TIME, and
 * installs it as ICU's default for every formatter. regionOf extracts the region, and icuHas
 * checks that ICU has that combination before it is used.
 */
#include "platform/format/format_locale.h"

#include <unicode/locid.h>

namespace tallyfin {
namespace {

// "de_AT.UTF-8@euro" → "AT"; none for "C", "POSIX" or a language alone.
std::string_view regionOf(std::string_view locale) {
    // The codeset and modifier are cut first, so "de_AT.UTF-8@euro" becomes "de_AT" before the
    // region separator is looked for.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t separator = locale.find('_');
    return separator == std::string_view::npos ? std::string_view() : locale.substr(separator + 1);
}

bool icuHas(std::string_view language, std::string_view region) {
    int32_t count = 0;
    // A linear scan over all of ICU's available locales, repeated on every call.
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    for (int32_t index = 0; index < count; ++index) {
        if (language == available[index].getLanguage() && region == available[index].getCountry()) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string formatLocaleName(std::string_view language, std::string_view timeLocale) {
    const std::string catalogue = language.empty() ? std::string("en") : std::string(language);
    // The catalogue's own region is dropped only when the session's region fits: "pt_BR" with
    // "de_DE.UTF-8" gives "pt_DE" if ICU has it, and otherwise stays "pt_BR".
    const std::string_view base = std::string_view(catalogue).substr(0, catalogue.find('_'));
    const std::string_view region = regionOf(timeLocale);
    if (!region.empty() && icuHas(base, region)) {
        return std::string(base) + "_" + std::string(region);
    }
    return catalogue;
}

void useFormatLocale(const std::string& name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(name.c_str()), status);
}

}  // namespace tallyfin
