/*
 * Checks that styleSheetColor writes a colour as an rgba() string: channels from 0 to 255 and
 * alpha as a fraction, 1 when opaque and 0 when fully transparent, whatever the colour was built
 * from.
 */
#include "platform/style/palette.h"

#include <gtest/gtest.h>

namespace tallyfin {
namespace {

TEST(PaletteTest, StyleSheetColorsReadAsTheColorsTheyCameFrom) {
    struct Case {
        QColor color;
        const char* text;
    };
    const Case cases[] = {
        {Palette::scrollBarHandle(), "rgba(255, 255, 255, 0.35)"},
        {Palette::red(), "rgba(255, 69, 58, 1)"},
        {Palette::textPrimary(), "rgba(255, 255, 255, 0.92)"},
        {QColor(0, 0, 0, 0), "rgba(0, 0, 0, 0)"},
        {QColor::fromHsv(0, 255, 255), "rgba(255, 0, 0, 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A colour built from HSV still comes out in RGB: hue 0 at full saturation and value gives
        // rgba(255, 0, 0, 1).
        EXPECT_EQ(Palette::styleSheetColor(c.color).toStdString(), c.text);
    }
}

}  // namespace
}  // namespace tallyfin
