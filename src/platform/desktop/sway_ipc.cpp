/*
 * Frames and unframes sway's IPC messages and runs one connection to its Unix socket. send writes
 * each frame whole with encodeSwayIpcFrame and queues its reply callback in replies_;
 * readAvailable appends incoming bytes to received_, and takeSwayIpcFrame peels whole frames off
 * its front, events going to events_ and every other frame to the oldest queued callback.
 * disconnect closes the socket and drops the callbacks still queued, after which send does
 * nothing.
 */
#include "platform/desktop/sway_ipc.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

namespace tallyfin {
namespace {

constexpr char magic[] = "i3-ipc";
// sizeof counts the terminating null, so the magic is 6 bytes long.
constexpr qsizetype magicLength = sizeof magic - 1;
// 6 bytes of magic, then the length word and the type word: 14 bytes.
constexpr qsizetype headerLength = magicLength + 2 * sizeof(std::uint32_t);
// Far above a tree of any real session; a longer frame is no sway talking.
constexpr std::uint32_t longestPayload = 64u << 20;

// Copied byte by byte because the word may sit at any alignment; it stays in host byte order.
std::uint32_t headerWord(const QByteArray& buffer, qsizetype offset) {
    std::uint32_t word = 0;
    std::memcpy(&word, buffer.constData() + offset, sizeof word);
    return word;
}

// send may take only part of the bytes, so it loops; an interrupted call is retried, while an
// error or a zero write fails the whole frame. MSG_NOSIGNAL turns a closed peer into an error
// instead of SIGPIPE.
bool writeAll(int socket, const QByteArray& bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t result = ::send(socket, bytes.constData() + written,
                                      static_cast<size_t>(bytes.size() - written), MSG_NOSIGNAL);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result <= 0) {
            return false;
        }
        written += result;
    }
    return true;
}

}  // namespace

QByteArray encodeSwayIpcFrame(const SwayIpcFrame& frame) {
    QByteArray bytes(magic, magicLength);
    // Length first, then type, as the header's two words.
    const std::uint32_t words[] = {static_cast<std::uint32_t>(frame.payload.size()), frame.type};
    bytes.append(reinterpret_cast<const char*>(words), sizeof words);
    bytes.append(frame.payload);
    return bytes;
}

std::optional<SwayIpcFrame> takeSwayIpcFrame(QByteArray& buffer) {
    // Only as much of the magic as has arrived is compared, so a header cut after 3 bytes waits
    // for the rest instead of being thrown away.
    const qsizetype known = std::min(buffer.size(), magicLength);
    if (std::memcmp(buffer.constData(), magic, static_cast<size_t>(known)) != 0) {
        buffer.clear();
        return std::nullopt;
    }
    if (buffer.size() < headerLength) {
        return std::nullopt;
    }
    const std::uint32_t length = headerWord(buffer, magicLength);
    // The buffer is emptied, not waited on: 64 MiB would never be worth collecting.
    if (length > longestPayload) {
        buffer.clear();
        return std::nullopt;
    }
    // A payload of 10 bytes needs 24 bytes in the buffer before the frame is taken.
    if (buffer.size() < headerLength + static_cast<qsizetype>(length)) {
        return std::nullopt;
    }
    SwayIpcFrame frame{headerWord(buffer, magicLength + sizeof(std::uint32_t)),
                       buffer.mid(headerLength, length)};
    // What is left starts the next frame.
    buffer.remove(0, headerLength + length);
    return frame;
}

// On any failure socket_ stays -1, so isConnected is false and send does nothing.
SwayIpc::SwayIpc(const QString& socketPath, Events events) : events_(std::move(events)) {
    const QByteArray path = socketPath.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for the terminating null that the zeroed address supplies.
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof address.sun_path) {
        return;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0) {
        return;
    }
    if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket_);
        socket_ = -1;
        return;
    }
    notifier_ = new QSocketNotifier(socket_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { readAvailable(); });
}

SwayIpc::~SwayIpc() {
    disconnect();
}

// The callback is queued only once the whole frame is written, so the queue keeps the order of
// sent frames; after a failed write the callback is never called.
void SwayIpc::send(Message type, const QByteArray& payload, Reply reply) {
    if (socket_ < 0) {
        return;
    }
    if (!writeAll(socket_, encodeSwayIpcFrame({static_cast<std::uint32_t>(type), payload}))) {
        disconnect();
        return;
    }
    replies_.push_back(std::move(reply));
}

void SwayIpc::readAvailable() {
    char chunk[16384];
    const ssize_t count = ::recv(socket_, chunk, sizeof chunk, MSG_DONTWAIT);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) {
        return;
    }
    if (count <= 0) {
        disconnect();
        return;
    }
    received_.append(chunk, count);
    while (std::optional<SwayIpcFrame> frame = takeSwayIpcFrame(received_)) {
        const QJsonDocument document = QJsonDocument::fromJson(frame->payload);
        // Events never consume a queued callback.
        if ((frame->type & eventBit) != 0) {
            events_(frame->type, document);
            continue;
        }
        // A reply with no callback waiting is dropped.
        if (replies_.empty()) {
            continue;
        }
        // Taken off the queue before it runs, so a callback that sends again queues behind it, and
        // one that disconnects cannot clear the callback that is running.
        Reply reply = std::move(replies_.front());
        replies_.pop_front();
        if (reply) {
            reply(document);
        }
        // A reply may have ended the connection.
        if (socket_ < 0) {
            return;
        }
    }
}

// Safe to call twice; the notifier goes before the descriptor it watches is closed.
void SwayIpc::disconnect() {
    if (socket_ < 0) {
        return;
    }
    delete notifier_;
    notifier_ = nullptr;
    ::close(socket_);
    socket_ = -1;
    replies_.clear();
}

}  // namespace tallyfin
