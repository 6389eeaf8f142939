#pragma once

#include <string>

namespace tallyfin {

// Overwrites every byte the string's buffer can hold, including stale bytes past its end, and
// leaves it empty. The buffer stays allocated, so nothing is freed before it is wiped.
void wipeSecret(std::string& secret) noexcept;

}  // namespace tallyfin
