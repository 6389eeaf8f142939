/*
 * Serves a loopback CONNECT proxy. The listener hands each accepted client and a wake descriptor
 * to serveClient, which reads the request head up to the blank line and records it under the
 * mutex. When the request line names a loopback port, it connects there, answers 200 and relays
 * bytes both ways until a side closes or the wake descriptor fires. Any other request, or a failed
 * connect, gets a 403 with an empty body.
 */
#include "loopback_connect_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tallyfin {

namespace {

// The cap is checked before each chunk is appended, so a head can pass it by up to one chunk
// before the read gives up.
constexpr std::size_t maxRequestHeadBytes = 64 * 1024;

sockaddr_in loopbackAddress(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // htonl/htons put the loopback address and port into network byte order.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

bool sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL makes a write to a closed peer fail with an error instead of raising
        // SIGPIPE in the test process.
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // Zero or an error ends the send; a partial send loops on the rest.
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// The loopback port of a CONNECT request line such as "CONNECT 127.0.0.1:8443 HTTP/1.1".
std::optional<std::uint16_t> loopbackTarget(std::string_view requestLine) {
    // Only these two host spellings pass; any other host gets no port and so a 403.
    for (const std::string_view prefix : {"CONNECT 127.0.0.1:", "CONNECT localhost:"}) {
        if (!requestLine.starts_with(prefix)) {
            continue;
        }
        const std::string_view rest = requestLine.substr(prefix.size());
        std::uint16_t port = 0;
        // from_chars reports an error for missing digits or a number above 65535.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), port);
        const std::string_view after(end,
                                     static_cast<std::size_t>(rest.data() + rest.size() - end));
        if (error == std::errc() && after == " HTTP/1.1") {
            return port;
        }
    }
    return std::nullopt;
}

int connectToLoopback(std::uint16_t port) {
    // SOCK_CLOEXEC keeps programs started by the test from inheriting the socket.
    const int target = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopbackAddress(port);
    if (target >= 0 &&
        connect(target, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        return target;
    }
    // On a failed connect the socket is closed here, since the caller only sees -1.
    if (target >= 0) {
        close(target);
    }
    return -1;
}

// Copies bytes both ways until either side closes or `wake` says the proxy stops.
void relay(int client, int target, int wake) {
    std::array<char, 16 * 1024> buffer{};
    while (true) {
        // Rebuilt on each pass; index 0 is the client, 1 the target and 2 the wake descriptor.
        std::array<pollfd, 3> watched{pollfd{client, POLLIN, 0}, pollfd{target, POLLIN, 0},
                                      pollfd{wake, POLLIN, 0}};
        // A timeout of -1 waits without limit; interrupted waits retry, and other poll errors end
        // the relay.
        if (poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        // Any event on wake ends the relay at once, even with data pending on either side.
        if (watched[2].revents != 0) {
            return;
        }
        // Side 0 reads the client and writes the target; side 1 the reverse, since 1 - side picks
        // the other descriptor.
        for (std::size_t side = 0; side < 2; ++side) {
            if (watched[side].revents == 0) {
                continue;
            }
            // A hang-up or error event also lands here; recv then returns 0 or -1 and the relay
            // ends.
            const ssize_t count = recv(watched[side].fd, buffer.data(), buffer.size(), 0);
            if (count <= 0 ||
                !sendAll(watched[1 - side].fd,
                         std::string_view(buffer.data(), static_cast<std::size_t>(count)))) {
                return;
            }
        }
    }
}

}  // namespace

// serveClient runs on the listener's thread, which is why received_ is guarded by the mutex.
LoopbackConnectProxy::LoopbackConnectProxy()
    : listener_(0, "test proxy", [this](int client, int wake) { serveClient(client, wake); }) {}

std::vector<ReceivedRequest> LoopbackConnectProxy::received() const {
    // Returns a copy taken under the lock, so the caller never shares the vector with the serving
    // thread.
    const std::lock_guard lock(mutex_);
    return received_;
}

std::string LoopbackConnectProxy::url() const {
    return "http://127.0.0.1:" + std::to_string(listener_.port());
}

void LoopbackConnectProxy::serveClient(int client, int wake) {
    std::string head;
    std::array<char, 4096> chunk{};
    std::size_t end = std::string::npos;
    // end becomes the offset of the blank line that ends the head.
    while ((end = head.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t count = recv(client, chunk.data(), chunk.size(), 0);
        // Returns without a recorded request when the client closes early or the head grows too
        // large.
        if (count <= 0 || head.size() > maxRequestHeadBytes) {
            return;
        }
        head.append(chunk.data(), static_cast<std::size_t>(count));
    }
    // The terminating "\r\n\r\n" is left out of the parsed head.
    const ReceivedRequest request = parseRequestHead(std::string_view(head).substr(0, end));
    {
        const std::lock_guard lock(mutex_);
        // Recorded before the target is checked, so refused requests show in received() too.
        received_.push_back(request);
    }
    const std::optional<std::uint16_t> port = loopbackTarget(request.requestLine);
    // -1 both for a non-loopback request line and for a loopback port nobody listens on.
    const int target = port ? connectToLoopback(*port) : -1;
    if (target < 0) {
        sendAll(client, "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
        return;
    }
    // Whatever the client sent after the head already belongs to the tunnel.
    if (sendAll(client, "HTTP/1.1 200 Connection established\r\n\r\n") &&
        sendAll(target, std::string_view(head).substr(end + 4))) {
        // Runs only when both the 200 answer and any early tunnel bytes went through.
        relay(client, target, wake);
    }
    // The target is closed on every path past a successful connect.
    close(target);
}

}  // namespace tallyfin
