/*
 * Works out the global scale factor that lets Qt match GTK on an X screen, and writes it as
 * QT_SCALE_FACTOR takes it. xftDpiResource parses the resource text, qtScaleFactorFor weighs it
 * against the decoded XSETTINGS values through qtDpi, and qtScaleChosenByUser lets the caller skip
 * all of this when Qt's own variables are set.
 */
#include "platform/desktop/desktop_scale.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace tallyfin {
namespace {

constexpr double referenceDpi = 96;
// XSETTINGS gives resolutions in 1024ths of a dot per inch.
constexpr int dpiUnit = 1024;
// GTK takes any window scaling factor; beyond these the settings are taken for a mistake.
constexpr int largestWindowScaling = 8;
constexpr double smallestFactor = 0.25;
constexpr double largestFactor = 8;
// A factor this near 1 changes no pixel.
constexpr double negligible = 0.01;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // A non-blank character exists at this point, so find_last_not_of cannot return npos.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A whole number is tried first, then a decimal rounded to the nearest integer (" 96.5" gives 97).
// The bound below a million keeps the cast to int from overflowing.
std::optional<int> dpiValue(std::string_view text) {
    const std::string_view value = trimmed(text);
    const char* end = value.data() + value.size();
    int whole = 0;
    if (const auto [stop, error] = std::from_chars(value.data(), end, whole);
        error == std::errc() && stop == end) {
        return whole;
    }
    double fraction = 0;
    if (const auto [stop, error] = std::from_chars(value.data(), end, fraction);
        error == std::errc() && stop == end && std::isfinite(fraction) &&
        std::abs(fraction) < 1e6) {
        return static_cast<int>(std::lround(fraction));
    }
    return std::nullopt;
}

// The font resolution Qt's X11 platform takes.
double qtDpi(const X11ScaleSources& sources) {
    int dpi = 0;
    if (sources.xsettings && sources.xsettings->xftDpi) {
        // Integer division in 1024ths: 98304 gives 96. A value under 1024 gives 0, which falls to
        // 96 rather than to the resource.
        dpi = *sources.xsettings->xftDpi / dpiUnit;
    } else if (sources.resourceDpi) {
        dpi = *sources.resourceDpi;
    }
    return dpi > 0 ? dpi : referenceDpi;
}

}  // namespace

std::optional<int> xftDpiResource(std::string_view resources) {
    constexpr std::string_view key = "Xft.dpi:\t";
    std::optional<int> dpi;
    while (!resources.empty()) {
        const std::size_t end = resources.find('\n');
        const std::string_view line = resources.substr(0, end);
        // A last line without a newline takes the rest of the text.
        resources.remove_prefix(end == std::string_view::npos ? resources.size() : end + 1);
        if (line.substr(0, key.size()) == key) {
            if (const std::optional<int> value = dpiValue(line.substr(key.size()))) {
                // A later match replaces an earlier one, and an unreadable value keeps the
                // previous one.
                dpi = value;
            }
        }
    }
    return dpi;
}

std::optional<double> qtScaleFactorFor(const X11ScaleSources& sources) {
    if (!sources.xsettings) {
        return std::nullopt;
    }
    const XSettingsScale& settings = *sources.xsettings;
    // An absent window scaling factor counts as 1.
    const int windowScaling = settings.windowScalingFactor.value_or(1);
    if (windowScaling < 1 || windowScaling > largestWindowScaling) {
        return std::nullopt;
    }
    const double qt = qtDpi(sources);
    double gtk = qt;
    if (settings.unscaledDpi) {
        if (*settings.unscaledDpi <= 0) {
            return std::nullopt;
        }
        gtk = static_cast<double>(*settings.unscaledDpi) / dpiUnit;
    }
    // Xfce at 2x with Xft/DPI 98304: qt 96, gtk 96, factor 2. GNOME at 2x with Xft/DPI 196608 and
    // Gdk/UnscaledDPI 98304: qt 192, gtk 96, factor 1, which is dropped below.
    const double factor = windowScaling * gtk / qt;
    if (factor < smallestFactor || factor > largestFactor) {
        return std::nullopt;
    }
    // For example, 1.005 falls within the band and gives none.
    if (std::abs(factor - 1) < negligible) {
        return std::nullopt;
    }
    return factor;
}

bool qtScaleChosenByUser(const std::function<const char*(const char*)>& variable) {
    // Each changes the device pixel ratio or the font resolution Qt works out for itself.
    constexpr std::array names = {"QT_SCALE_FACTOR",
                                  "QT_SCREEN_SCALE_FACTORS",
                                  "QT_ENABLE_HIGHDPI_SCALING",
                                  "QT_AUTO_SCREEN_SCALE_FACTOR",
                                  "QT_DEVICE_PIXEL_RATIO",
                                  "QT_USE_PHYSICAL_DPI",
                                  "QT_FONT_DPI"};
    for (const char* name : names) {
        const char* value = variable(name);
        // A variable that is set but empty counts as unset.
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

std::string scaleFactorText(double factor) {
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), factor,
                                            std::chars_format::general, 6);
    if (error != std::errc()) {
        return "1";
    }
    return {text.data(), end};
}

}  // namespace tallyfin
