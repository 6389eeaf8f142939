// sway's IPC framing, and a connection to a socket that answers as sway does: replies in order,
// events between them.
#include "platform/desktop/sway_ipc.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <vector>

namespace tallyfin {
namespace {

// Builds a whole frame with the same encoder the code under test uses, so these tests check taking
// frames apart against it rather than against a hand-written layout.
QByteArray frameBytes(std::uint32_t type, const QByteArray& payload) {
    return encodeSwayIpcFrame({type, payload});
}

// takeSwayIpcFrame removes complete frames from the front of the buffer, one per call. An
// incomplete frame stays for the next read, while bytes that can never become a frame are dropped.
TEST(SwayIpcFrameTest, TakesWholeFramesOnly) {
    const QByteArray first = frameBytes(4, R"({"id": 1})");
    const QByteArray second = frameBytes(SwayIpc::windowEvent, R"({"change": "new"})");
    // `types` lists the frame types taken, in order, and `left` is the number of bytes the buffer
    // still holds after the last take.
    struct Case {
        const char* name;
        QByteArray buffer;
        std::vector<std::uint32_t> types;
        qsizetype left;
    };
    // The magic and a length and type make the 14-byte header, so both a cut after 9 bytes of the
    // second frame and a bare header are kept whole. A stream that doesn't start with the magic,
    // or the magic followed by an all-ones length, is cleared to 0 instead.
    const Case cases[] = {
        {"one frame", first, {4}, 0},
        {"two frames in one read", first + second, {4, SwayIpc::windowEvent}, 0},
        {"a frame and the start of the next", first + second.left(9), {4}, 9},
        {"only the magic string", QByteArray("i3-ipc"), {}, 6},
        {"the header without its payload", first.left(14), {}, 14},
        {"a stream of something else", QByteArray("HTTP/1.1 200 OK\r\n"), {}, 0},
        {"a payload longer than any tree",
         frameBytes(0, {}).left(6) + QByteArray(4, '\xff') + QByteArray(4, '\0'),
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray buffer = c.buffer;
        std::vector<std::uint32_t> types;
        // Each successful take shrinks `buffer`, so the loop ends when no complete frame is left
        // at its front.
        while (std::optional<SwayIpcFrame> frame = takeSwayIpcFrame(buffer)) {
            types.push_back(frame->type);
        }
        EXPECT_EQ(types, c.types);
        EXPECT_EQ(buffer.size(), c.left);
    }
}

// The payload comes back byte for byte, not parsed.
TEST(SwayIpcFrameTest, KeepsThePayload) {
    QByteArray buffer = frameBytes(2, R"(["window"])");
    const std::optional<SwayIpcFrame> frame = takeSwayIpcFrame(buffer);
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->payload, R"(["window"])");
}

// A listening socket that stands in for sway: it answers every request with `answer` and may
// put an event before the answer.
class FakeSway {
public:
    // The listener has a backlog of one, for the single SwayIpc client. The zero-filled address
    // leaves a NUL after the copied path only while the path is shorter than sun_path.
    explicit FakeSway(const QString& path) {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray bytes = path.toLocal8Bit();
        std::memcpy(address.sun_path, bytes.constData(), static_cast<size_t>(bytes.size()));
        ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
    }
    // hangUp sets client_ to -1, so a client already closed there isn't closed twice.
    ~FakeSway() {
        if (client_ >= 0) {
            ::close(client_);
        }
        ::close(listener_);
    }

    // This blocks until a client connects. The tests construct SwayIpc first, so its connection is
    // already waiting in the backlog.
    void accept() { client_ = ::accept(listener_, nullptr, nullptr); }

    // Reads one request and returns its type and payload.
    SwayIpcFrame request() {
        while (true) {
            // Frames already buffered are handed out first, so two requests that came in one recv
            // are returned by two calls.
            if (std::optional<SwayIpcFrame> frame = takeSwayIpcFrame(received_)) {
                return *frame;
            }
            char chunk[4096];
            const ssize_t count = ::recv(client_, chunk, sizeof chunk, 0);
            // At end of stream or on a failed recv, this returns a default-constructed frame
            // instead of reading again.
            if (count <= 0) {
                return {};
            }
            received_.append(chunk, count);
        }
    }

    // A short send fails the test here, but ASSERT only returns from this method, so the caller
    // carries on.
    void write(const QByteArray& bytes) {
        ASSERT_EQ(::send(client_, bytes.constData(), static_cast<size_t>(bytes.size()), 0),
                  bytes.size());
    }

    // Closing the accepted socket is what SwayIpc sees as the end of the stream.
    void hangUp() {
        ::close(client_);
        client_ = -1;
    }

private:
    int listener_ = -1;
    int client_ = -1;
    QByteArray received_;
};

// Runs up to 200 rounds of Qt event processing, each capped at 10 ms, and stops early once the
// condition holds. It reports the condition after the last round; the tests let the event loop run
// only here and in one direct processEvents call.
bool waitFor(const std::function<bool()>& condition) {
    for (int turn = 0; turn < 200 && !condition(); ++turn) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return condition();
}

TEST(SwayIpcTest, RepliesComeInOrderWithEventsBetween) {
    QTemporaryDir folder;
    const QString path = folder.filePath("sway-ipc.sock");
    FakeSway sway(path);
    std::vector<QString> seen;
    // Only window events were subscribed to, so the callback checks the type and records each
    // event's change.
    SwayIpc ipc(path, [&seen](std::uint32_t type, const QJsonDocument& event) {
        EXPECT_EQ(type, SwayIpc::windowEvent);
        seen.push_back("event " + event.object().value("change").toString());
    });
    // The ipc is connected before the fake accepts, because the connection completes against the
    // listen backlog.
    ASSERT_TRUE(ipc.isConnected());
    sway.accept();

    ipc.send(SwayIpc::Message::subscribe, R"(["window"])", [&seen](const QJsonDocument& reply) {
        seen.push_back(reply.object().value("success").toBool() ? "subscribed" : "refused");
    });
    ipc.send(SwayIpc::Message::getTree, {}, [&seen](const QJsonDocument& reply) {
        seen.push_back("tree " + reply.object().value("type").toString());
    });
    // Requests reach sway in the order they were sent: subscribe as type 2 with its payload, then
    // get_tree as type 4.
    const SwayIpcFrame subscribe = sway.request();
    EXPECT_EQ(subscribe.type, 2u);
    EXPECT_EQ(subscribe.payload, R"(["window"])");
    EXPECT_EQ(sway.request().type, 4u);
    // An event of the new subscription may come before the next reply, and a read may end
    // inside a frame.
    const QByteArray bytes = frameBytes(2, R"({"success": true})") +
                             frameBytes(SwayIpc::windowEvent, R"({"change": "new"})") +
                             frameBytes(4, R"({"type": "root"})");
    // The first reply is 14 header bytes plus a 17-byte payload, 31 in all. These 20 bytes end
    // inside it, so no callback may run yet.
    sway.write(bytes.left(20));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(seen.empty());
    // The rest completes all three frames. Callbacks run in byte order, and the event between the
    // replies doesn't take the get_tree reply's place.
    sway.write(bytes.mid(20));
    ASSERT_TRUE(waitFor([&seen] { return seen.size() == 3; }));
    EXPECT_EQ(seen, (std::vector<QString>{"subscribed", "event new", "tree root"}));
}

// Once the peer closes, the ipc reports itself unconnected, and the request still awaiting its
// reply never gets its callback run.
TEST(SwayIpcTest, AClosedSocketEndsTheConnection) {
    QTemporaryDir folder;
    const QString path = folder.filePath("sway-ipc.sock");
    FakeSway sway(path);
    SwayIpc ipc(path, [](std::uint32_t, const QJsonDocument&) {});
    sway.accept();
    bool answered = false;
    ipc.send(SwayIpc::Message::getTree, {}, [&answered](const QJsonDocument&) { answered = true; });
    sway.hangUp();
    ASSERT_TRUE(waitFor([&ipc] { return !ipc.isConnected(); }));
    EXPECT_FALSE(answered);
}

// With no socket at the path, construction leaves the ipc unconnected, and send must not call the
// reply callback.
TEST(SwayIpcTest, NoSocketNoConnection) {
    QTemporaryDir folder;
    SwayIpc ipc(folder.filePath("absent.sock"), [](std::uint32_t, const QJsonDocument&) {});
    EXPECT_FALSE(ipc.isConnected());
    ipc.send(SwayIpc::Message::getTree, {}, [](const QJsonDocument&) { FAIL(); });
}

}  // namespace
}  // namespace tallyfin
