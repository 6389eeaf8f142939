#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tallyfin {

// One request as the test server received it: the request line and the header lines in order,
// without their line ends.
struct ReceivedRequest {
    std::string requestLine;
    std::vector<std::string> headerLines;
};

// A complete HTTP/1.1 reply; `extraHeaderLines` come after the server's own framing headers.
struct ServerReply {
    long status = 200;
    std::string body;
    std::vector<std::string> extraHeaderLines;
};

// Keeps the connection open without answering until the client leaves.
struct StaySilent {};
// Announces a 100-byte body, sends 10 bytes of it and closes the connection.
struct CloseMidReply {};
// Answers with a line of text that is not an HTTP reply and closes the connection.
struct NotHttpReply {};

// Sends these bytes as they stand and closes the connection.
struct RawReply {
    std::string bytes;
};

// Sends `head`, then `piece` once every `every`: `pieces` times and then closes the connection,
// or without end until the client leaves. However slowly it comes, data keeps coming.
struct Trickle {
    std::string head;
    std::string piece;
    std::chrono::milliseconds every{500};
    std::optional<std::size_t> pieces;
};

using ServerAction =
    std::variant<ServerReply, StaySilent, CloseMidReply, NotHttpReply, RawReply, Trickle>;

// The request line and header lines of a request head, without the blank line that ends it.
[[nodiscard]] ReceivedRequest parseRequestHead(std::string_view head);

// Chooses the server's answer to each request; called on the server's thread.
using Responder = std::function<ServerAction(const ReceivedRequest&)>;

}  // namespace tallyfin
