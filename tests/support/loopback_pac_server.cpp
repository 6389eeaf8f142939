/*
 * Serves a PAC script over HTTP/1.1 on loopback through a LoopbackListener. For each connection it
 * reads one request head, counts it under the mutex, then replies as the pace says: the whole
 * reply at once, the head and then the script in pieces, or nothing until the client leaves or the
 * listener wakes. Sending stops at the first error or closed peer.
 */
#include "loopback_pac_server.h"

#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <string_view>
#include <utility>

namespace tallyfin {
namespace {

// A head that grows past this without its blank line ends the connection unanswered.
constexpr std::size_t maxRequestHeadBytes = 64 * 1024;
constexpr std::size_t trickledPieces = 10;
constexpr int trickleStepMs = 100;

bool sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

bool readRequestHead(int client) {
    std::string head;
    std::array<char, 4096> chunk{};
    while (head.find("\r\n\r\n") == std::string::npos) {
        const ssize_t count = recv(client, chunk.data(), chunk.size(), 0);
        // End of stream, a receive error, or the listener's 30-second receive timeout all give a
        // count of 0 or less.
        if (count <= 0 || head.size() > maxRequestHeadBytes) {
            return false;
        }
        head.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return true;
}

// Waits up to `milliseconds` (forever when negative) for the client to leave or the server to
// go away; true when either happened.
bool leftOrStopped(int client, int wake, int milliseconds) {
    while (true) {
        std::array<pollfd, 2> watched{pollfd{client, POLLIN, 0}, pollfd{wake, POLLIN, 0}};
        const int ready = poll(watched.data(), watched.size(), milliseconds);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        // A timeout gives false; a poll error other than EINTR counts as gone.
        if (ready <= 0) {
            return ready < 0;
        }
        if (watched[1].revents != 0) {
            return true;
        }
        std::array<char, 512> ignored{};
        // Bytes the client sends are read and dropped; only end of stream or an error counts as
        // leaving.
        if (recv(client, ignored.data(), ignored.size(), 0) <= 0) {
            return true;
        }
    }
}

}  // namespace

LoopbackPacServer::LoopbackPacServer(std::string script, Pace pace)
    : script_(std::move(script)),
      pace_(pace),
      listener_(0, "PAC server", [this](int client, int wake) { serveClient(client, wake); }) {}

std::string LoopbackPacServer::url() const {
    return "http://127.0.0.1:" + std::to_string(listener_.port()) + "/proxy.pac";
}

std::size_t LoopbackPacServer::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

void LoopbackPacServer::serveClient(int client, int wake) {
    if (!readRequestHead(client)) {
        return;
    }
    {
        const std::scoped_lock lock(mutex_);
        ++requests_;
    }
    if (pace_ == Pace::never) {
        leftOrStopped(client, wake, -1);
        return;
    }
    const std::string head =
        "HTTP/1.1 200 OK\r\nContent-Type: application/x-ns-proxy-autoconfig\r\n"
        "Content-Length: " +
        std::to_string(script_.size()) + "\r\nConnection: close\r\n\r\n";
    if (pace_ == Pace::atOnce) {
        sendAll(client, head + script_);
        return;
    }
    if (!sendAll(client, head)) {
        return;
    }
    const std::string_view script = script_;
    // Rounds up, so a 95-byte script gives 10-byte pieces, ten of them with the last of 5; an
    // empty script gives 0 and the loop sends nothing after the head.
    const std::size_t piece = (script.size() + trickledPieces - 1) / trickledPieces;
    for (std::size_t start = 0; start < script.size(); start += piece) {
        // Each piece first waits 100 ms; the wait timing out is what lets the piece go.
        if (leftOrStopped(client, wake, trickleStepMs) ||
            !sendAll(client, script.substr(start, piece))) {
            return;
        }
    }
}

}  // namespace tallyfin
