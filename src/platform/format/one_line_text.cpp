#include "platform/format/one_line_text.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace tallyfin {
namespace {

constexpr std::string_view replacementCharacter = "\uFFFD";
constexpr std::string_view ellipsis = "\u2026";

// How much of each end of a long text is read; far more than a line can show.
constexpr std::size_t endBytes = 16 * 1024;

bool startsCodePoint(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

enum class Role { shown, space, dropped };

Role roleOf(UChar32 c) {
    // Printable ASCII is nearly all a real reply holds; it needs no property lookups.
    if (c > 0x20 && c < 0x7F) {
        return Role::shown;
    }
    // White space first: tab, line feed and the other breaking controls separate words.
    if (u_isUWhiteSpace(c)) {
        return Role::space;
    }
    if (u_charType(c) == U_CONTROL_CHAR || u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL)) {
        return Role::dropped;
    }
    return Role::shown;
}

std::string cleaned(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int64_t>(text.size());
    std::string line;
    line.reserve(text.size());
    bool spacePending = false;
    std::int64_t next = 0;
    while (next < length) {
        const std::int64_t start = next;
        UChar32 c = 0;
        U8_NEXT(bytes, next, length, c);
        const Role role = c < 0 ? Role::shown : roleOf(c);
        if (role == Role::space) {
            spacePending = !line.empty();
            continue;
        }
        if (role == Role::dropped) {
            continue;
        }
        if (spacePending) {
            line += ' ';
            spacePending = false;
        }
        if (c < 0) {
            line += replacementCharacter;
        } else {
            line.append(text.data() + start, static_cast<std::size_t>(next - start));
        }
    }
    return line;
}

// The helpers below take well-formed UTF-8, as cleaned() gives.

bool longerThan(std::string_view text, std::size_t codePoints) {
    std::size_t count = 0;
    for (std::size_t next = 0; next < text.size() && count <= codePoints; ++next) {
        if (startsCodePoint(text[next])) {
            ++count;
        }
    }
    return count > codePoints;
}

std::string_view firstCodePoints(std::string_view text, std::size_t codePoints) {
    std::size_t count = 0;
    for (std::size_t next = 0; next < text.size(); ++next) {
        if (startsCodePoint(text[next]) && count++ == codePoints) {
            return text.substr(0, next);
        }
    }
    return text;
}

std::string_view lastCodePoints(std::string_view text, std::size_t codePoints) {
    std::size_t start = text.size();
    for (std::size_t count = 0; count < codePoints && start > 0;) {
        --start;
        if (startsCodePoint(text[start])) {
            ++count;
        }
    }
    return text.substr(start);
}

std::string joined(std::string_view head, std::string_view tail) {
    std::string line(head);
    line += ellipsis;
    line += tail;
    return line;
}

}  // namespace

std::string oneLineText(std::string_view text, std::size_t maxCodePoints) {
    const std::size_t headCount = maxCodePoints - 1 - (maxCodePoints - 1) / 2;
    const std::size_t tailCount = (maxCodePoints - 1) / 2;
    if (text.size() > 2 * endBytes) {
        // The ends give the same line as the whole text as soon as each holds more than its
        // share of it; a code point split where an end is cut off lies outside that share.
        const std::string head = cleaned(text.substr(0, endBytes));
        const std::string tail = cleaned(text.substr(text.size() - endBytes));
        if (longerThan(head, headCount) && longerThan(tail, tailCount)) {
            return joined(firstCodePoints(head, headCount), lastCodePoints(tail, tailCount));
        }
    }
    const std::string line = cleaned(text);
    if (!longerThan(line, maxCodePoints)) {
        return line;
    }
    return joined(firstCodePoints(line, headCount), lastCodePoints(line, tailCount));
}

}  // namespace tallyfin
