#pragma once

#include <cstdint>

namespace tallyfin {

// A loopback port that was free a moment ago and has nothing listening on it, so a connection
// to it is refused.
[[nodiscard]] std::uint16_t closedLoopbackPort();

// A loopback port that takes connections and never says a word: the kernel completes the TCP
// handshake for the listener, which never accepts, so a TLS handshake meets silence.
class MuteLoopbackListener {
public:
    MuteLoopbackListener();
    MuteLoopbackListener(const MuteLoopbackListener&) = delete;
    MuteLoopbackListener& operator=(const MuteLoopbackListener&) = delete;
    ~MuteLoopbackListener();

    [[nodiscard]] std::uint16_t port() const { return port_; }

private:
    int listener_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace tallyfin
