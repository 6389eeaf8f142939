#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "loopback_listener.h"
#include "server_exchange.h"

namespace tallyfin {

// An HTTP proxy on 127.0.0.1 that only opens CONNECT tunnels, and only to loopback ports; one
// client at a time, on its own thread. It remembers the head of every request it was sent: all
// a proxy can read, since what passes through a tunnel to an HTTPS server is TLS.
class LoopbackConnectProxy {
public:
    // Listens at once on a free port. Throws std::runtime_error when it cannot.
    LoopbackConnectProxy();
    LoopbackConnectProxy(const LoopbackConnectProxy&) = delete;
    LoopbackConnectProxy& operator=(const LoopbackConnectProxy&) = delete;
    // Ends the tunnel in progress and joins the thread.
    ~LoopbackConnectProxy() = default;

    [[nodiscard]] std::vector<ReceivedRequest> received() const;
    // "http://127.0.0.1:<port>"
    [[nodiscard]] std::string url() const;

private:
    void serveClient(int client, int wake);

    mutable std::mutex mutex_;
    std::vector<ReceivedRequest> received_;
    // Last, so that it stops serving before what serving uses goes.
    LoopbackListener listener_;
};

}  // namespace tallyfin
