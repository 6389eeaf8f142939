#pragma once

#include <cstddef>
#include <string>

#include "platform/http_session.h"

namespace tallyfin {

// HTTPS GET through libcurl: TLS peer and host verification always on, https only, no
// redirects, no proxy, no header beyond the request's own and the Host line.
class CurlHttpSession final : public HttpSession {
public:
    // A larger reply body is treated as a failed transfer.
    static constexpr std::size_t maxBodyBytes = 4 * 1024 * 1024;

    // `caBundle`: a PEM file that replaces the system trust store; empty for the system store.
    explicit CurlHttpSession(std::string caBundle = {});

    HttpResult get(const HttpRequest& request, std::stop_token stop) override;

private:
    std::string caBundle_;
};

}  // namespace tallyfin
