#pragma once

#include <chrono>
#include <stop_token>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tallyfin {

// One GET request. Headers are sent in the order given, and no other header is added by the
// program.
struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    // The longest the transfer may go without receiving data, connecting included.
    std::chrono::milliseconds idleTimeout{20'000};
    // The longest the whole request may take, however steadily data arrives: the proxy lookup,
    // connecting, TLS, every redirect, headers and body.
    std::chrono::milliseconds totalTimeout{60'000};
};

struct HttpReply {
    long status = 0;
    std::string body;
    // The body ran past the session's size cap; `body` is then empty.
    bool bodyTooLarge = false;
};

enum class HttpFailure {
    transport,  // no HTTP reply at all: refused, timed out, TLS failure, closed mid-reply...
    notHttp,    // something answered, but not with an HTTP reply
    cancelled,  // the stop token was triggered; the transfer ended at once
    // The desktop's proxy settings gave no answer before the request's deadline (a PAC file that
    // never comes, or one whose script never returns). The lookup cannot be interrupted, so a
    // later request in this process would only wait on the same one.
    proxyUnanswered,
};

using HttpResult = std::variant<HttpReply, HttpFailure>;

// Performs one blocking transfer on the calling thread (the fetch helper's).
class HttpSession {
public:
    virtual ~HttpSession() = default;
    virtual HttpResult get(const HttpRequest& request, std::stop_token stop) = 0;
};

}  // namespace tallyfin
