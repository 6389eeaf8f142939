#pragma once

#include <string>
#include <string_view>

#include "platform/base/build_settings.h"

namespace tallyfin {

// The origin the helper asks: the build's own, with the port the environment variable that the
// build names holds, where it names one. The real helper names none and never reads the
// environment for its endpoint.
[[nodiscard]] std::string usageOriginOf(const BuildSettings& settings);

// `origin` with ":<port>" added when `port` (a variable's text, or null when it is unset) is a
// port number from 1 to 65535; `origin` as it is otherwise.
[[nodiscard]] std::string originWithPort(std::string_view origin, const char* port);

}  // namespace tallyfin
