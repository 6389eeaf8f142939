#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
    ~LoopbackConnectProxy();

    [[nodiscard]] std::vector<ReceivedRequest> received() const;
    // "http://127.0.0.1:<port>"
    [[nodiscard]] std::string url() const;

private:
    void serve(const std::stop_token& stop);
    void serveClient(int client);
    void relay(int client, int target) const;
    void setActiveClient(int client);

    int listener_ = -1;
    int wake_ = -1;
    std::uint16_t port_ = 0;
    mutable std::mutex mutex_;
    std::vector<ReceivedRequest> received_;
    bool stopping_ = false;
    int activeClient_ = -1;
    std::jthread thread_;
};

}  // namespace tallyfin
