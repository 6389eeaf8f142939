#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "platform/desktop/desktop_scale.h"
#include "platform/desktop/xsettings_decoding.h"

// Both the XSETTINGS property and the screen's resources come from other programs; each input is
// read as either. Whatever they say, the scale handed to Qt stays within its bounds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes{reinterpret_cast<const char*>(data), size};
    const auto decoded = tallyfin::decodeXSettings(bytes);
    tallyfin::X11ScaleSources sources;
    if (const auto* scale = std::get_if<tallyfin::XSettingsScale>(&decoded)) {
        sources.xsettings = *scale;
    }
    sources.resourceDpi = tallyfin::xftDpiResource(bytes);
    if (const std::optional<double> factor = tallyfin::qtScaleFactorFor(sources)) {
        if (!(*factor >= 0.25 && *factor <= 8)) {
            __builtin_trap();
        }
    }
    return 0;
}
