/*
 * Reads the wall clock from the system clock for the running program.
 */
#pragma once

#include "platform/base/wall_clock.h"

namespace tallyfin {

class SystemWallClock final : public WallClock {
public:
    [[nodiscard]] WallTime now() const override { return std::chrono::system_clock::now(); }
};

}  // namespace tallyfin
