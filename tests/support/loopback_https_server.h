#pragma once

#include <openssl/types.h>

#include <cstdint>
#include <memory>
#include <string>

#include "loopback_listener.h"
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
    ~LoopbackHttpsServer() = default;

    [[nodiscard]] std::uint16_t port() const { return listener_.port(); }
    // "https://127.0.0.1:<port>"
    [[nodiscard]] std::string origin() const;

private:
    struct ContextFree {
        void operator()(SSL_CTX* context) const;
    };

    using Context = std::unique_ptr<SSL_CTX, ContextFree>;

    static Context contextFor(const ServerCertificate& certificate);
    void serveClient(int client, int wake);

    Context context_;
    Responder responder_;
    // Last, so that it stops serving before what serving uses goes.
    LoopbackListener listener_;
};

}  // namespace tallyfin
