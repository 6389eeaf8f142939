/*
 * Builds the usage endpoint's origin from the build settings. A port from the environment is added
 * only when the build names a variable and that variable's text is a valid port.
 */
#include "fetch/usage_origin.h"

#include <charconv>
#include <cstdlib>

namespace tallyfin {

std::string usageOriginOf(const BuildSettings& settings) {
    if (settings.usagePortVariable.empty()) {
        return settings.usageOrigin;
    }
    return originWithPort(settings.usageOrigin, std::getenv(settings.usagePortVariable.c_str()));
}

std::string originWithPort(std::string_view origin, const char* port) {
    if (port == nullptr) {
        return std::string(origin);
    }
    const std::string_view text(port);
    unsigned number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Rejects partial parses such as "80x", as well as zero and anything above 65535; a sign or
    // leading space makes from_chars fail.
    if (error != std::errc{} || end != text.data() + text.size() || number == 0 || number > 65535) {
        return std::string(origin);
    }
    return std::string(origin) + ":" + std::to_string(number);
}

}  // namespace tallyfin
