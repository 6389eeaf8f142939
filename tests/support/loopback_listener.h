#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace tallyfin {

// Listens on a port of 127.0.0.1 and serves one client at a time, on a thread of its own, until
// it goes away: the accept loop of the loopback servers and the loopback proxy.
class LoopbackListener {
public:
    // Serves one accepted connection, which is closed afterwards. `wake` becomes readable once the
    // listener is going away, for a handler that waits on more than the client.
    using ClientHandler = std::function<void(int client, int wake)>;

    // Listens at once; port 0 takes any free port. Throws std::system_error, its message starting
    // with `name`, when it cannot.
    LoopbackListener(std::uint16_t port, const char* name, ClientHandler serve);
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;
    // Ends the connection in progress and joins the thread.
    ~LoopbackListener();

    [[nodiscard]] std::uint16_t port() const { return port_; }

private:
    void run(const std::stop_token& stop);
    void setActiveClient(int client);

    ClientHandler serve_;
    int listener_ = -1;
    int wake_ = -1;
    std::uint16_t port_ = 0;
    std::mutex mutex_;
    bool stopping_ = false;
    int activeClient_ = -1;
    std::jthread thread_;
};

}  // namespace tallyfin
