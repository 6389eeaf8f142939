#pragma once

#include <openssl/types.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "server_exchange.h"
#include "test_certificates.h"

namespace tallyfin {

// HTTP/1.1 over TLS on 127.0.0.1, one connection and one request at a time, on its own thread.
// Each request is answered as the responder says, then the connection is closed.
class LoopbackHttpsServer {
public:
    // Listens at once; port 0 takes any free port. Throws std::runtime_error when it cannot.
    LoopbackHttpsServer(const ServerCertificate& certificate, Responder responder,
                        std::uint16_t port = 0);
    LoopbackHttpsServer(const LoopbackHttpsServer&) = delete;
    LoopbackHttpsServer& operator=(const LoopbackHttpsServer&) = delete;
    // Ends the connection in progress and joins the thread.
    ~LoopbackHttpsServer();

    [[nodiscard]] std::uint16_t port() const { return port_; }
    // "https://127.0.0.1:<port>"
    [[nodiscard]] std::string origin() const;

private:
    struct ContextFree {
        void operator()(SSL_CTX* context) const;
    };

    void serve(const std::stop_token& stop);
    void serveClient(int client);
    void setActiveClient(int client);

    std::unique_ptr<SSL_CTX, ContextFree> context_;
    Responder responder_;
    int listener_ = -1;
    int wake_ = -1;
    std::uint16_t port_ = 0;
    std::mutex mutex_;
    bool stopping_ = false;
    int activeClient_ = -1;
    std::jthread thread_;
};

}  // namespace tallyfin
