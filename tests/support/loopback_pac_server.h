#pragma once

#include <cstddef>
#include <mutex>
#include <string>

#include "loopback_listener.h"

namespace tallyfin {

// A proxy auto-config file served over plain HTTP on 127.0.0.1, as a desktop's PAC server
// serves it, one client at a time on a thread of its own. Counts the requests it gets.
class LoopbackPacServer {
public:
    enum class Pace {
        atOnce,    // the whole file in one reply
        trickled,  // the head at once, then the script in ten pieces a tenth of a second apart
        never,     // reads the request and says nothing until the client leaves
    };

    // Listens at once on a free port. Throws std::system_error when it cannot.
    LoopbackPacServer(std::string script, Pace pace);
    LoopbackPacServer(const LoopbackPacServer&) = delete;
    LoopbackPacServer& operator=(const LoopbackPacServer&) = delete;
    ~LoopbackPacServer() = default;

    // "http://127.0.0.1:<port>/proxy.pac"
    [[nodiscard]] std::string url() const;
    [[nodiscard]] std::size_t requests() const;

private:
    void serveClient(int client, int wake);

    const std::string script_;
    const Pace pace_;
    mutable std::mutex mutex_;
    std::size_t requests_ = 0;
    // Last, so that it stops serving before what serving uses goes.
    LoopbackListener listener_;
};

}  // namespace tallyfin
