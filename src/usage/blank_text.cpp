#include "usage/blank_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tallyfin {
namespace {

constexpr std::array<char32_t, 25> kBlankCodePoints = {
    // Controls that break or space text.
    0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0085,
    // The space separators (general category Zs).
    0x0020, 0x00A0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008,
    0x2009, 0x200A, 0x202F, 0x205F, 0x3000,
    // Line and paragraph separators.
    0x2028, 0x2029};

struct CodePoint {
    char32_t value;
    std::size_t length;
};

// The code point at the start of `text`, or none when the bytes there are not UTF-8. Surrogates
// and values past U+10FFFF pass, since none of them is blank.
std::optional<CodePoint> firstCodePoint(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        return CodePoint{lead, 1};
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1Fu;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0Fu;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07u;
        least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) {
        return std::nullopt;
    }
    for (std::size_t index = 1; index < length; ++index) {
        const auto continuation = static_cast<unsigned char>(text[index]);
        if ((continuation & 0xC0) != 0x80) {
            return std::nullopt;
        }
        value = (value << 6) | (continuation & 0x3Fu);
    }
    if (value < least) {
        return std::nullopt;
    }
    return CodePoint{value, length};
}

}  // namespace

bool isBlank(std::string_view utf8) noexcept {
    while (!utf8.empty()) {
        const auto codePoint = firstCodePoint(utf8);
        if (!codePoint || std::find(kBlankCodePoints.begin(), kBlankCodePoints.end(),
                                    codePoint->value) == kBlankCodePoints.end()) {
            return false;
        }
        utf8.remove_prefix(codePoint->length);
    }
    return true;
}

}  // namespace tallyfin
