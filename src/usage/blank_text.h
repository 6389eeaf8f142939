#pragma once

#include <string_view>

namespace tallyfin {

// Whether UTF-8 text holds nothing but white space and line breaks: the Unicode space separators,
// U+0009, U+000A to U+000D, U+0085, U+2028 and U+2029. Text that is not valid UTF-8 is not blank.
[[nodiscard]] bool isBlank(std::string_view utf8) noexcept;

}  // namespace tallyfin
