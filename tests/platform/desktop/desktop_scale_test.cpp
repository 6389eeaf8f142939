// The scale the app hands Qt, from what the X screen says: the desktops' own settings as their
// managers publish them (Xfce 4.18's xfsettingsd and GNOME 43's gsd-xsettings, measured), the
// Xft.dpi resource as Qt reads it, and the variables through which a user scales Qt.
#include "platform/desktop/desktop_scale.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <variant>

namespace tallyfin {
namespace {

// XSettings publishes Xft/DPI in 1024ths of a dot per inch, so dpi(96) is 98304. The table's raw
// values -1 and 1000 are left unconverted, which keeps them below one dot per inch.
constexpr int dpi(int dotsPerInch) {
    return dotsPerInch * 1024;
}

// A nullopt in expected means qtScaleFactorFor hands Qt no factor at all. The later rows hold
// scalings of 0, negative numbers or 9, a zero unscaled resolution, and products outside a quarter
// to 8. Each of those must give nullopt, not a clamped factor.
TEST(DesktopScale, QtScaleFactorTable) {
    struct Case {
        const char* what;
        X11ScaleSources sources;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"no manager: Qt follows Xft.dpi itself", {std::nullopt, 192}, std::nullopt},
        {"no manager, no resources", {}, std::nullopt},
        {"Xfce at 1x", {XSettingsScale{1, {}, {}}, {}}, std::nullopt},
        {"Xfce's Window Scaling 2x", {XSettingsScale{2, {}, {}}, {}}, 2.0},
        {"Xfce's Window Scaling 2x with a custom 120 dpi",
         {XSettingsScale{2, dpi(120), {}}, 120},
         2.0},
        {"Xfce's Window Scaling 2x beside an Xft.dpi of the user's own",
         {XSettingsScale{2, {}, {}}, 144},
         2.0},
        {"GNOME at 2x: Qt reads the scaled Xft/DPI",
         {XSettingsScale{2, dpi(192), dpi(96)}, 192},
         std::nullopt},
        {"GNOME at 2x with large text", {XSettingsScale{2, dpi(240), dpi(120)}, 240}, std::nullopt},
        {"GNOME at 1x", {XSettingsScale{1, dpi(96), dpi(96)}, 96}, std::nullopt},
        {"GNOME at 2x, Qt's resolution from the resources alone",
         {XSettingsScale{2, {}, dpi(96)}, 96},
         2.0},
        {"a window scaling of 3", {XSettingsScale{3, {}, {}}, {}}, 3.0},
        {"an unscaled resolution below Qt's", {XSettingsScale{1, dpi(192), dpi(144)}, {}}, 0.75},
        {"Xft/DPI of -1 leaves Qt at 96", {XSettingsScale{2, -1, {}}, {}}, 2.0},
        {"Xft/DPI under one dot per inch leaves Qt at 96", {XSettingsScale{2, 1000, {}}, {}}, 2.0},
        {"a window scaling of 0", {XSettingsScale{0, {}, {}}, {}}, std::nullopt},
        {"a negative window scaling", {XSettingsScale{-2, {}, {}}, {}}, std::nullopt},
        {"a window scaling of 9", {XSettingsScale{9, {}, {}}, {}}, std::nullopt},
        {"an unscaled resolution of 0", {XSettingsScale{2, dpi(192), 0}, {}}, std::nullopt},
        {"a product beyond 8", {XSettingsScale{8, dpi(96), dpi(192)}, {}}, std::nullopt},
        {"a product below a quarter", {XSettingsScale{1, dpi(960), dpi(96)}, {}}, std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const std::optional<double> factor = qtScaleFactorFor(each.sources);
        // Presence is checked with a fatal assertion, so the dereference below never reaches an
        // empty optional. A mismatch ends the whole test at the first bad row, and SCOPED_TRACE
        // names that row.
        ASSERT_EQ(factor.has_value(), each.expected.has_value());
        if (factor) {
            // EXPECT_DOUBLE_EQ tolerates a few units in the last place, so a factor reached by
            // division, such as 0.75, still matches.
            EXPECT_DOUBLE_EQ(*factor, *each.expected);
        }
    }
}

// The properties captured from the desktops' managers, with the Xft.dpi they wrote beside them
// (xrdb -query): the scale handed to Qt makes the app as large as the desktop's own windows.
TEST(DesktopScale, WhatRealDesktopsNeed) {
    // resourceDpi is the Xft.dpi that xrdb reported beside each capture. It is fed in separately
    // because the property bytes do not carry it.
    struct Case {
        const char* file;
        std::optional<int> resourceDpi;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"xfce-4.18-window-scaling-1x.bin", std::nullopt, std::nullopt},
        {"xfce-4.18-window-scaling-2x.bin", std::nullopt, 2.0},
        {"xfce-4.18-window-scaling-2x-dpi-120.bin", 120, 2.0},
        {"gnome-43-x11-scaling-factor-1.bin", 96, std::nullopt},
        {"gnome-43-x11-scaling-factor-2.bin", 192, std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.file);
        // The captures are raw property bytes. Binary mode keeps the stream from translating any
        // byte before decodeXSettings sees it.
        std::ifstream file(std::filesystem::path(TALLYFIN_XSETTINGS_CAPTURED) / each.file,
                           std::ios::binary);
        const std::string property{std::istreambuf_iterator<char>(file),
                                   std::istreambuf_iterator<char>()};
        const auto decoded = decodeXSettings(property);
        // Every capture must decode to a scale, not to the other alternative. Otherwise std::get
        // below would throw.
        ASSERT_TRUE(std::holds_alternative<XSettingsScale>(decoded));
        const std::optional<double> factor =
            qtScaleFactorFor({std::get<XSettingsScale>(decoded), each.resourceDpi});
        // The comparison is exact, on whole optionals, so it checks both presence and value. The
        // captured expectations are whole numbers.
        EXPECT_EQ(factor, each.expected);
    }
}

TEST(DesktopScale, XftDpiResourceTable) {
    struct Case {
        const char* what;
        std::string resources;
        std::optional<int> expected;
    };
    // Only a line that starts exactly with "Xft.dpi:" and a tab counts. Among such lines, the last
    // one that parses wins, so "large" after 120 still leaves 120. Surrounding blanks and a
    // trailing carriage return are ignored, fractions round to the nearest integer, and a value
    // too large for an int gives nullopt.
    const Case cases[] = {
        {"none", "", std::nullopt},
        {"as xrdb writes it", "Xft.antialias:\t1\nXft.dpi:\t192\nXft.rgba:\tnone\n", 192},
        {"the last line", "Xft.dpi:\t96\nXft.dpi:\t144", 144},
        {"a later line that is no number", "Xft.dpi:\t120\nXft.dpi:\tlarge\n", 120},
        {"blanks around it", "Xft.dpi:\t  110 \r\n", 110},
        {"a fraction, rounded", "Xft.dpi:\t96.5\n", 97},
        {"a space for the tab", "Xft.dpi: 192\n", std::nullopt},
        {"another resource's name", "Xft.dpis:\t192\n*Xft.dpi:\t192\n", std::nullopt},
        {"a number beyond any screen", "Xft.dpi:\t99999999999\n", std::nullopt},
        {"nothing after the tab", "Xft.dpi:\t", std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(xftDpiResource(each.resources), each.expected);
    }
}

TEST(DesktopScale, QtScaleChosenByUserTable) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> environment;
        bool expected;
    };
    // Setting any listed Qt variable, even to "0" or "auto", counts as the user's choice. An empty
    // QT_SCALE_FACTOR does not, and neither do variables of other toolkits.
    const Case cases[] = {
        {"nothing set", {}, false},
        {"other variables", {{"GDK_SCALE", "2"}, {"QT_QPA_PLATFORM", "xcb"}}, false},
        {"an empty QT_SCALE_FACTOR", {{"QT_SCALE_FACTOR", ""}}, false},
        {"QT_SCALE_FACTOR", {{"QT_SCALE_FACTOR", "1"}}, true},
        {"QT_SCREEN_SCALE_FACTORS", {{"QT_SCREEN_SCALE_FACTORS", "DP-1=2"}}, true},
        {"high-DPI scaling switched off", {{"QT_ENABLE_HIGHDPI_SCALING", "0"}}, true},
        {"QT_AUTO_SCREEN_SCALE_FACTOR", {{"QT_AUTO_SCREEN_SCALE_FACTOR", "0"}}, true},
        {"QT_DEVICE_PIXEL_RATIO", {{"QT_DEVICE_PIXEL_RATIO", "auto"}}, true},
        {"QT_USE_PHYSICAL_DPI", {{"QT_USE_PHYSICAL_DPI", "1"}}, true},
        {"QT_FONT_DPI", {{"QT_FONT_DPI", "144"}}, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The lambda stands in for getenv. It returns the variable's text, or nullptr when the
        // variable is unset. The c_str pointer stays valid because the case's map outlives the
        // call.
        const bool chosen = qtScaleChosenByUser([&](const char* name) -> const char* {
            const auto found = each.environment.find(name);
            return found != each.environment.end() ? found->second.c_str() : nullptr;
        });
        EXPECT_EQ(chosen, each.expected);
    }
}

// Whole factors come out with no decimal point. Fractions keep six significant digits, so 2/3
// becomes "0.666667".
TEST(DesktopScale, ScaleFactorTextIsWhatQtParses) {
    EXPECT_EQ(scaleFactorText(2), "2");
    EXPECT_EQ(scaleFactorText(1.25), "1.25");
    EXPECT_EQ(scaleFactorText(2.0 / 3), "0.666667");
}

}  // namespace
}  // namespace tallyfin
