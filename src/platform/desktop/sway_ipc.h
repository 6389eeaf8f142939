#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QObject>
#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

class QSocketNotifier;

namespace tallyfin {

// One message of sway's IPC protocol (the i3 protocol that swaymsg speaks): the magic string,
// the payload's length and the message's type in the host's byte order, then the payload.
// Events carry the type of their subscription with the highest bit set.
struct SwayIpcFrame {
    std::uint32_t type = 0;
    QByteArray payload;
};

[[nodiscard]] QByteArray encodeSwayIpcFrame(const SwayIpcFrame& frame);
// Takes the first whole frame off the front of `buffer`; nothing while it holds only part of one.
// A buffer that does not start with the magic string is no IPC stream: it is emptied.
[[nodiscard]] std::optional<SwayIpcFrame> takeSwayIpcFrame(QByteArray& buffer);

// A connection to sway's IPC socket ($SWAYSOCK). Commands and queries get their replies in the
// order they were sent; events of a subscription go to `events`. Main thread only; the
// connection ends with the object, or when sway closes it.
class SwayIpc final : public QObject {
public:
    enum class Message : std::uint32_t { runCommand = 0, subscribe = 2, getTree = 4 };
    static constexpr std::uint32_t eventBit = 0x80000000u;
    static constexpr std::uint32_t windowEvent = eventBit | 3u;

    using Reply = std::function<void(const QJsonDocument&)>;
    using Events = std::function<void(std::uint32_t type, const QJsonDocument&)>;

    SwayIpc(const QString& socketPath, Events events);
    ~SwayIpc() override;

    [[nodiscard]] bool isConnected() const { return socket_ >= 0; }
    void send(Message type, const QByteArray& payload, Reply reply);

private:
    void readAvailable();
    void disconnect();

    int socket_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QByteArray received_;
    std::deque<Reply> replies_;
    Events events_;
};

}  // namespace tallyfin
