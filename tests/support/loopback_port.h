#pragma once

#include <cstdint>

namespace tallyfin {

// A loopback port that was free a moment ago and has nothing listening on it, so a connection
// to it is refused.
[[nodiscard]] std::uint16_t closedLoopbackPort();

}  // namespace tallyfin
