/*
 * Finds loopback ports for connection tests by binding port 0 and reading back the kernel's
 * choice: one port that is bound and then closed so nothing listens, and one that listens but
 * never accepts.
 */
#include "loopback_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace tallyfin {

namespace {

// Binds `socket` to a free loopback port and returns the port, or 0 when it cannot.
std::uint16_t bindAnyLoopbackPort(int socket) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(socket, generic, sizeof address) != 0 || getsockname(socket, generic, &length) != 0) {
        // 0 can stand for failure since the kernel never hands out port 0.
        return 0;
    }
    return ntohs(address.sin_port);
}

}  // namespace

std::uint16_t closedLoopbackPort() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) {
        throw std::runtime_error("could not open a socket");
    }
    const std::uint16_t port = bindAnyLoopbackPort(probe);
    // Closed before returning, so connections to the port are refused unless something else takes
    // it meanwhile.
    close(probe);
    if (port == 0) {
        throw std::runtime_error("could not bind a loopback port");
    }
    return port;
}

MuteLoopbackListener::MuteLoopbackListener()
    : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (listener_ < 0) {
        throw std::runtime_error("could not open a socket");
    }
    port_ = bindAnyLoopbackPort(listener_);
    // Connections queue in this backlog of 16 without ever being accepted.
    if (port_ == 0 || listen(listener_, 16) != 0) {
        close(listener_);
        throw std::runtime_error("could not listen on a loopback port");
    }
}

MuteLoopbackListener::~MuteLoopbackListener() {
    close(listener_);
}

}  // namespace tallyfin
