#pragma once

#include <chrono>
#include <stop_token>

namespace tallyfin {

// A blocking wait of the fetch helper, measured on the boot clock and ended at once by the stop
// token.
class Waiter {
public:
    virtual ~Waiter() = default;
    // Returns false when the wait was ended by the stop token.
    virtual bool wait(std::chrono::milliseconds duration, std::stop_token stop) = 0;
};

}  // namespace tallyfin
