#include "loopback_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace tallyfin {

LoopbackListener::LoopbackListener(std::uint16_t port, const char* name, ClientHandler serve)
    : serve_(std::move(serve)),
      listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)),
      wake_(eventfd(0, EFD_CLOEXEC)) {
    const int reuse = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // A fixed port is taken again by the next test while the last connection lingers.
    if (listener_ < 0 || wake_ < 0 ||
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0 ||
        bind(listener_, generic, sizeof address) != 0 || listen(listener_, 16) != 0 ||
        getsockname(listener_, generic, &length) != 0) {
        // errno is read before the closes, which may overwrite it.
        const int error = errno;
        close(listener_);
        close(wake_);
        throw std::system_error(error, std::generic_category(),
                                std::string(name) + ": cannot listen");
    }
    // With port 0, getsockname has filled in the port the kernel chose.
    port_ = ntohs(address.sin_port);
    // The thread starts last, once every field it reads is set.
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

LoopbackListener::~LoopbackListener() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        // A handler blocked in recv on this client returns once the socket is shut down.
        if (activeClient_ >= 0) {
            shutdown(activeClient_, SHUT_RDWR);
        }
    }
    thread_.request_stop();
    const std::uint64_t one = 1;
    // The eventfd counter is never read back, so it stays readable for every later poll.
    [[maybe_unused]] const auto written = write(wake_, &one, sizeof one);
    thread_.join();
    close(listener_);
    close(wake_);
}

void LoopbackListener::setActiveClient(int client) {
    const std::lock_guard lock(mutex_);
    activeClient_ = client;
    // Covers a client accepted after the destructor's shutdown pass: it is shut down as soon as it
    // is registered.
    if (stopping_ && client >= 0) {
        shutdown(client, SHUT_RDWR);
    }
}

void LoopbackListener::run(const std::stop_token& stop) {
    // A client that leaves early turns the next write into EPIPE instead of killing the process.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
    std::array<pollfd, 2> watched{pollfd{listener_, POLLIN, 0}, pollfd{wake_, POLLIN, 0}};
    while (!stop.stop_requested()) {
        if (poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (watched[1].revents != 0) {
            return;
        }
        const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            continue;
        }
        setActiveClient(client);
        // A client that stalls mid-request must not hold the listener for ever.
        const timeval patience{.tv_sec = 30, .tv_usec = 0};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        serve_(client, wake_);
        // Cleared before close, so the destructor never shuts down a descriptor number that may
        // already be reused.
        setActiveClient(-1);
        close(client);
    }
}

}  // namespace tallyfin
