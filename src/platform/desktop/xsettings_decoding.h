#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace tallyfin {

// What the desktop's XSETTINGS manager publishes about the size it draws at. A setting it does
// not publish, or publishes as a text or a colour, is none.
struct XSettingsScale {
    // Gdk/WindowScalingFactor: the whole number GTK multiplies every size by (Xfce's and
    // GNOME's window scaling).
    std::optional<std::int32_t> windowScalingFactor;
    // Xft/DPI: the fonts' resolution in 1024ths of a dot per inch. GNOME publishes it already
    // multiplied by the window scaling, Xfce does not.
    std::optional<std::int32_t> xftDpi;
    // Gdk/UnscaledDPI: the same before the window scaling, where GNOME publishes it.
    std::optional<std::int32_t> unscaledDpi;

    bool operator==(const XSettingsScale&) const = default;
};

enum class XSettingsError {
    truncated,
    unknownByteOrder,
    unknownSettingType,
    repeatedSetting,
};

[[nodiscard]] constexpr std::string_view message(XSettingsError error) {
    switch (error) {
        case XSettingsError::truncated:
            return "The XSETTINGS property ends inside a setting.";
        case XSettingsError::unknownByteOrder:
            return "The XSETTINGS property names no known byte order.";
        case XSettingsError::unknownSettingType:
            return "The XSETTINGS property holds a setting of an unknown type.";
        case XSettingsError::repeatedSetting:
            return "The XSETTINGS property names a setting twice.";
    }
    return {};
}

// Decodes the _XSETTINGS_SETTINGS property of the manager's window, as the XSETTINGS manager
// wrote it (any byte order). Every setting is checked, not only those kept; bytes past the last
// setting are ignored. Never throws and never reads outside `property`.
[[nodiscard]] std::variant<XSettingsScale, XSettingsError> decodeXSettings(
    std::string_view property) noexcept;

}  // namespace tallyfin
