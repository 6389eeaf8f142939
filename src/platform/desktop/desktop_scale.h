#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop/xsettings_decoding.h"

namespace tallyfin {

// What an X screen says about the size its desktop draws at.
struct X11ScaleSources {
    // None where no XSETTINGS manager runs, or its property could not be read.
    std::optional<XSettingsScale> xsettings;
    // The Xft.dpi line of the screen's resources (xrdb), where there is one.
    std::optional<int> resourceDpi;

    bool operator==(const X11ScaleSources&) const = default;
};

// The Xft.dpi of the screen's resources (the RESOURCE_MANAGER property) as Qt reads it: the last
// line that starts "Xft.dpi:" and a tab, whole or with a fraction.
[[nodiscard]] std::optional<int> xftDpiResource(std::string_view resources);

// Qt draws at a device pixel ratio of the screen's font resolution over 96 dots per inch: the
// Xft/DPI of XSETTINGS, else the Xft.dpi resource. GTK, and with it the desktop's own panels,
// draws at the window scaling factor times its font resolution over 96: Gdk/UnscaledDPI where
// the manager publishes it (GNOME, whose Xft/DPI is already scaled), else the resolution Qt
// takes (Xfce publishes Xft/DPI unscaled). Returns the global scale that makes up the difference
// (2 at Xfce's Window Scaling 2x), or none where Qt alone draws at the desktop's size (GNOME), or
// where the settings make no sense.
[[nodiscard]] std::optional<double> qtScaleFactorFor(const X11ScaleSources& sources);

// Whether the user has told Qt how to scale through its own environment variables (read through
// `variable`, which returns null for an unset one); then the app leaves the scale to them.
[[nodiscard]] bool qtScaleChosenByUser(const std::function<const char*(const char*)>& variable);

// `factor` as QT_SCALE_FACTOR takes it, in the C locale: "2", "1.25".
[[nodiscard]] std::string scaleFactorText(double factor);

}  // namespace tallyfin
