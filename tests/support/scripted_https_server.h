#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "loopback_https_server.h"

namespace tallyfin {

// A loopback HTTPS server that answers from a queue of actions, in order, and remembers every
// request it received. A request beyond the script gets a 500 reply.
class ScriptedHttpsServer {
public:
    // Port 0 takes any free port.
    explicit ScriptedHttpsServer(const ServerCertificate& certificate, std::uint16_t port = 0);

    void enqueue(ServerAction action);
    [[nodiscard]] std::vector<ReceivedRequest> received() const;
    // Blocks until `count` requests have arrived; false if they have not after `patience`.
    bool waitForRequests(std::size_t count,
                         std::chrono::seconds patience = std::chrono::seconds(30)) const;

    [[nodiscard]] std::string origin() const { return server_.origin(); }
    [[nodiscard]] std::uint16_t port() const { return server_.port(); }

private:
    struct Script {
        mutable std::mutex mutex;
        mutable std::condition_variable arrived;
        std::deque<ServerAction> actions;
        std::vector<ReceivedRequest> received;
    };

    std::shared_ptr<Script> script_;
    LoopbackHttpsServer server_;
};

}  // namespace tallyfin
