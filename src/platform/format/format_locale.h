#pragma once

#include <string>
#include <string_view>

namespace tallyfin {

// The locale the app formats dates, relative phrases, countdowns and numbers in: the language of
// the texts it shows (`language` as its catalogue names it, "de", "pt_BR"; empty for English),
// with the region of the session's regional formats (`timeLocale`, LC_TIME's value such as
// "de_AT.UTF-8") where ICU has that combination, and the language's own region otherwise. So a
// German session in Austria reads "de_AT", an English catalogue-less Dutch one "en_NL", and
// Japanese texts under a US LC_TIME "ja".
[[nodiscard]] std::string formatLocaleName(std::string_view language, std::string_view timeLocale);

// Makes the locale named `name` the one every formatter of platform/format uses (ICU's default).
void useFormatLocale(const std::string& name);

}  // namespace tallyfin
