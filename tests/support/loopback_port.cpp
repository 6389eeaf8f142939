#include "loopback_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace tallyfin {

std::uint16_t closedLoopbackPort() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) {
        throw std::runtime_error("could not open a socket");
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    const bool bound =
        bind(probe, generic, sizeof address) == 0 && getsockname(probe, generic, &length) == 0;
    close(probe);
    if (!bound) {
        throw std::runtime_error("could not bind a loopback port");
    }
    return ntohs(address.sin_port);
}

}  // namespace tallyfin
