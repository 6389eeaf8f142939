#pragma once

#include <optional>
#include <string>

#include "platform/base/wall_clock.h"

namespace tallyfin {

// What an allowance does at the pace so far, as the panel's rows and the item's tooltip tell it:
// "runs out in 2 hours", "runs out Thu 3:40 PM", or, without a time to run out,
// "lasts until reset".
[[nodiscard]] std::string forecastText(std::optional<double> runsOutIn, WallTime now);

}  // namespace tallyfin
