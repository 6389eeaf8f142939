#include "usage/blank_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallyfin {
namespace {

struct BlankCase {
    const char* name;
    std::string text;
    bool blank;
};

TEST(BlankTextTest, WhiteSpaceAndLineBreaksOnly) {
    const std::vector<BlankCase> cases = {
        {"empty", "", true},
        {"ASCII white space and line breaks", " \t\n\v\f\r", true},
        {"next line", "\u0085", true},
        {"no-break and ogham spaces", "\u00a0\u1680", true},
        {"en quad to hair space",
         "\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a", true},
        {"line and paragraph separators", "\u2028\u2029", true},
        {"narrow, mathematical and ideographic spaces", "\u202f\u205f\u3000", true},
        {"a letter among spaces", " \u3000x\t", false},
        {"zero-width space", "\u200b", false},
        {"Mongolian vowel separator", "\u180e", false},
        {"byte order mark", "\ufeff", false},
        {"NUL", std::string(1, '\0'), false},
        {"four-byte character", "\U0001F600", false},
        {"overlong space", "\xc0\xa0", false},
        {"truncated sequence after a space", " \xe2\x80", false},
        {"stray continuation byte", "\x80", false},
    };
    for (const BlankCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(isBlank(row.text), row.blank);
    }
}

}  // namespace
}  // namespace tallyfin
