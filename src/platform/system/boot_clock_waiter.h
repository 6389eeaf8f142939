#pragma once

#include "platform/base/waiter.h"

namespace tallyfin {

// Waits on a CLOCK_BOOTTIME timer, so a wait that spans a suspend ends on resume; a stop
// request wakes the wait through an event descriptor at once.
class BootClockWaiter final : public Waiter {
public:
    bool wait(std::chrono::milliseconds duration, std::stop_token stop) override;
};

}  // namespace tallyfin
