/*
 * Checks oneLineText, which turns any UTF-8 input into one display line of at most a given number
 * of code points. The first test covers what is dropped, replaced or collapsed, under a bound of
 * 200 that none of its inputs reach. The second covers shortening, where the start and end of the
 * line are kept around one U+2026 ellipsis.
 */
#include "platform/format/one_line_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyfin {
namespace {

// Returns piece repeated times times. The reserve gives the megabyte inputs a single allocation,
// and zero times yields an empty string.
std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// Line breaks, tabs, U+2028, U+2029 and U+0085 become spaces. Other C0 and C1 controls, DEL and
// bidirectional controls are dropped, so only ESC leaves "[31m". Runs of spaces collapse, and the
// ends are trimmed, U+00A0 and U+3000 included. The cut-off two-byte tail becomes one U+FFFD,
// while the surrogate's three bytes and the overlong slash's two give one each. The NUL row needs
// an explicit length of 8, because a bare literal would end at the NUL.
TEST(OneLineTextTest, DropsWhatCouldBreakOrReorderTheLineAndKeepsTheRest) {
    const struct {
        const char* name;
        std::string text;
        std::string line;
    } cases[] = {
        {"plain balance", "12.50", "12.50"},
        {"forged lines", "12.50\nRate limit: Reached\r\nLast checked: now",
         "12.50 Rate limit: Reached Last checked: now"},
        {"tab", "12.50\tUSD", "12.50 USD"},
        {"line and paragraph separators", "12.50\u2028Rate limit\u2029Reached",
         "12.50 Rate limit Reached"},
        {"right-to-left override", "\u202E12.50 ko\u202C", "12.50 ko"},
        {"every bidirectional control",
         "1\u061C\u200E\u200F\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u20692", "12"},
        {"C0 controls, NUL and DEL", std::string("\x1B[31m1\0-\x7F", 8), "[31m1-"},
        {"C1 controls", "1\u009B2\u009C3\u0080", "123"},
        {"next line is a break", "1\u00852", "1 2"},
        {"leading and trailing white space", " \t 12.50 \n\u00A0\u3000", "12.50"},
        {"a run across dropped controls", "1 \u202E\n \x01 2", "1 2"},
        {"nothing but controls and spaces", "\n\u202E \x01\t", ""},
        {"empty", "", ""},
        {"letters, signs and joined emoji kept",
         "12,50 \u20AC \u05E9\u05F4\u05D7 e\u0301 \U0001F469\u200D\U0001F4BB",
         "12,50 \u20AC \u05E9\u05F4\u05D7 e\u0301 \U0001F469\u200D\U0001F4BB"},
        {"stray byte", "1\xFF!", "1\uFFFD!"},
        {"cut-off sequence at the end", "12\xE2\x82", "12\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"overlong slash", "\xC0\xAF", "\uFFFD\uFFFD"},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        EXPECT_EQ(oneLineText(sample.text, 200), sample.line);
    }
}

TEST(OneLineTextTest, ALongLineKeepsItsBeginningAndEnd) {
    const std::string megabyteOfSpaces(1024 * 1024, ' ');
    const struct {
        const char* name;
        std::string text;
        std::size_t maxCodePoints;
        std::string line;
    } cases[] = {
        {"exactly the bound", "abcde", 5, "abcde"},
        {"one over", "abcdef", 5, "ab\u2026ef"},
        {"odd share goes to the beginning", "abcdefg", 6, "abc\u2026fg"},
        {"bound of one", "abc", 1, "\u2026"},
        {"counted after cleaning", "a\n\n\u202Eb\tc", 5, "a b c"},
        {"counted in code points, not bytes", "\u20AC\u20AC\u20AC\u20AC", 4,
         "\u20AC\u20AC\u20AC\u20AC"},
        {"two-byte code points stay whole", "\u00E9\u00E9\u00E9\u00E9\u00E9", 4,
         "\u00E9\u00E9\u2026\u00E9"},
        {"four-byte code points stay whole", repeated("\U0001F4B0", 9), 5,
         "\U0001F4B0\U0001F4B0\u2026\U0001F4B0\U0001F4B0"},
        {"a megabyte of forged lines", repeated("9\u202E\n", 1024 * 1024 / 5), 9, "9 9 \u2026 9 9"},
        {"long text whose ends split code points", repeated("\u20AC", 20000), 9,
         "\u20AC\u20AC\u20AC\u20AC\u2026\u20AC\u20AC\u20AC\u20AC"},
        {"a short balance amid a megabyte of blanks", megabyteOfSpaces + "12.50" + megabyteOfSpaces,
         200, "12.50"},
        {"a megabyte of controls around a long balance",
         std::string(512 * 1024, '\x01') + std::string(300, '7') + std::string(512 * 1024, '\x02'),
         9, "7777\u20267777"},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        EXPECT_EQ(oneLineText(sample.text, sample.maxCodePoints), sample.line);
    }
}

}  // namespace
}  // namespace tallyfin
