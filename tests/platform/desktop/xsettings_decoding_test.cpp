// The XSETTINGS property as managers write it, and as a broken or hostile one might: the
// settings that decide the scale are found in either byte order among any others, and bad bytes
// end in an error, never a read past the end (the asan preset watches).
#include "platform/desktop/xsettings_decoding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "xsettings_property.h"

namespace tallyfin {
namespace {

using Order = XSettingsProperty::ByteOrder;
using Decoded = std::variant<XSettingsScale, XSettingsError>;

// Four bytes, least significant first: 1 gives 01 00 00 00, and 0xFFFFFFFF gives four 0xFF bytes.
std::string le32(std::uint32_t value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<char>((value >> shift) & 0xFFU));
    }
    return bytes;
}

// Reads the whole file as bytes; a missing file reads as empty.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The first block of cases decodes to a scale, where XSettingsScale{} means none of the three kept
// settings was found; the second block must stop at the given error.
TEST(XSettingsDecoding, Table) {
    struct Case {
        const char* what;
        std::string property;
        // Either the three values found, or the error decoding stopped at; comparing variants
        // fails a scale where an error was expected, and a different error too.
        Decoded expected;
    };
    // A kept name holding text, or an unkept name given twice, isn't an error, but the window
    // scaling given twice is. Bytes after the counted settings are ignored. A count passed to
    // bytes() that no settings back, 2 for one setting or 0xFFFFFFFF for none, is truncation.
    // Rounding a text length of 0xFFFFFFFD up to a multiple of four would overflow 32 bits, and it
    // must still read as truncated.
    const Case cases[] = {
        {"no settings", XSettingsProperty().bytes(), XSettingsScale{}},
        {"Xfce's window scaling", XSettingsProperty().integer("Gdk/WindowScalingFactor", 2).bytes(),
         XSettingsScale{2, {}, {}}},
        {"GNOME's three, most significant byte first",
         XSettingsProperty(Order::mostSignificantFirst)
             .integer("Gdk/WindowScalingFactor", 2)
             .integer("Gdk/UnscaledDPI", 98304)
             .integer("Xft/DPI", 196608)
             .bytes(),
         XSettingsScale{2, 196608, 98304}},
        {"among texts, colours and other numbers",
         XSettingsProperty()
             .text("Net/ThemeName", "Adwaita")
             .colour("Gtk/ColorPalette")
             .integer("Net/DoubleClickTime", 400)
             .text("Gtk/FontName", "Cantarell 11")
             .integer("Xft/DPI", 122880)
             .text("", "")
             .bytes(),
         XSettingsScale{{}, 122880, {}}},
        {"a kept name as text is none", XSettingsProperty().text("Xft/DPI", "192").bytes(),
         XSettingsScale{}},
        {"negative numbers stay", XSettingsProperty().integer("Xft/DPI", -1).bytes(),
         XSettingsScale{{}, -1, {}}},
        {"bytes after the last setting are ignored",
         XSettingsProperty().integer("Gdk/WindowScalingFactor", 3).raw("\x07garbage").bytes(),
         XSettingsScale{3, {}, {}}},
        {"a name repeated that is not kept",
         XSettingsProperty().integer("Net/CursorBlink", 1).integer("Net/CursorBlink", 0).bytes(),
         XSettingsScale{}},

        {"empty", "", XSettingsError::truncated},
        {"byte order 2", std::string("\x02", 1) + XSettingsProperty().bytes().substr(1),
         XSettingsError::unknownByteOrder},
        {"byte order written as a letter", "l" + XSettingsProperty().bytes().substr(1),
         XSettingsError::unknownByteOrder},
        {"only the byte order", std::string(1, '\0'), XSettingsError::truncated},
        {"no count", XSettingsProperty().bytes().substr(0, 8), XSettingsError::truncated},
        {"a count beyond the settings", XSettingsProperty().integer("Xft/DPI", 98304).bytes(2),
         XSettingsError::truncated},
        {"the largest count", XSettingsProperty().bytes(0xFFFFFFFF), XSettingsError::truncated},
        {"a name longer than the property",
         XSettingsProperty().raw(std::string("\0\0\xFF\xFF", 4) + "Xft/").bytes(1),
         XSettingsError::truncated},
        {"a text of the largest length",
         XSettingsProperty()
             .raw(std::string("\1\0\4\0", 4) + "Name" + le32(1) + le32(0xFFFFFFFF))
             .bytes(1),
         XSettingsError::truncated},
        {"a text whose padding would wrap",
         XSettingsProperty()
             .raw(std::string("\1\0\4\0", 4) + "Name" + le32(1) + le32(0xFFFFFFFD) + "abc")
             .bytes(1),
         XSettingsError::truncated},
        {"a colour cut short",
         XSettingsProperty()
             .raw(std::string("\2\0\4\0", 4) + "Name" + le32(1) + "\xFF\xFF\xFF")
             .bytes(1),
         XSettingsError::truncated},
        {"a number cut short",
         XSettingsProperty()
             .raw(std::string("\0\0\7\0", 4) + std::string("Xft/DPI\0", 8) + le32(1) + "\x00\x80")
             .bytes(1),
         XSettingsError::truncated},
        {"a setting of type 3",
         XSettingsProperty().raw(std::string("\3\0\4\0", 4) + "Name" + le32(1) + le32(0)).bytes(1),
         XSettingsError::unknownSettingType},
        {"the window scaling twice",
         XSettingsProperty()
             .integer("Gdk/WindowScalingFactor", 1)
             .integer("Gdk/WindowScalingFactor", 2)
             .bytes(),
         XSettingsError::repeatedSetting},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(decodeXSettings(each.property), each.expected);
    }
}

// Captured from the managers of Debian 12's desktops, with the seeds of the fuzz target.
TEST(XSettingsDecoding, WhatRealManagersPublish) {
    // The directory of captured property files comes from the build as
    // TALLYFIN_XSETTINGS_CAPTURED.
    const std::filesystem::path captured(TALLYFIN_XSETTINGS_CAPTURED);
    struct Case {
        const char* file;
        XSettingsScale expected;
    };
    // Xfce's files carry no unscaled DPI, and an Xft/DPI only in the dpi-120 file. GNOME's carry
    // all three, with the unscaled DPI staying at 96 * 1024 for both factors.
    const Case cases[] = {
        {"xfce-4.18-window-scaling-1x.bin", {1, {}, {}}},
        {"xfce-4.18-window-scaling-2x.bin", {2, {}, {}}},
        {"xfce-4.18-window-scaling-2x-dpi-120.bin", {2, 120 * 1024, {}}},
        {"gnome-43-x11-scaling-factor-1.bin", {1, 96 * 1024, 96 * 1024}},
        {"gnome-43-x11-scaling-factor-2.bin", {2, 192 * 1024, 96 * 1024}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.file);
        const std::string property = readFile(captured / each.file);
        // This makes a missing file fail as missing, rather than as a decode that came out
        // truncated.
        ASSERT_FALSE(property.empty());
        EXPECT_EQ(decodeXSettings(property), Decoded(each.expected));
    }
}

// Every cut of a whole property ends inside some setting, and every single byte changed to a
// few telling values decodes to something, within the bytes given.
TEST(XSettingsDecoding, CutAndChangedPropertiesNeverReadPastTheirEnd) {
    const std::filesystem::path captured(TALLYFIN_XSETTINGS_CAPTURED);
    // The third property is built with the most significant byte first, so the cuts and changes
    // also cover that order and a colour setting.
    const std::string properties[] = {
        readFile(captured / "xfce-4.18-window-scaling-2x-dpi-120.bin"),
        readFile(captured / "gnome-43-x11-scaling-factor-2.bin"),
        XSettingsProperty(Order::mostSignificantFirst)
            .text("Net/ThemeName", "Adwaita")
            .colour("Gtk/ColorPalette")
            .integer("Gdk/WindowScalingFactor", 2)
            .bytes(),
    };
    for (const std::string& property : properties) {
        ASSERT_FALSE(property.empty());
        // Every proper prefix, from 0 bytes to one short of the whole, must read as truncated; no
        // shorter cut may pass as complete.
        for (std::size_t length = 0; length < property.size(); ++length) {
            // A copy of exactly that length, so that a read past it is a read past the heap
            // block the sanitizers watch.
            const std::string cut = property.substr(0, length);
            EXPECT_EQ(decodeXSettings(cut), Decoded(XSettingsError::truncated)) << length;
        }
        for (std::size_t at = 0; at < property.size(); ++at) {
            // The result of a changed property isn't checked; decoding only has to stay within the
            // copy.
            for (const char value : {'\0', '\x03', '\x7F', '\xFF'}) {
                std::string changed = property;
                changed[at] = value;
                (void)decodeXSettings(changed);
            }
        }
    }
}

}  // namespace
}  // namespace tallyfin
