#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/base/http_session.h"
#include "platform/base/proxy_resolver.h"

namespace tallyfin {

// HTTPS GET through libcurl, with TLS peer and host verification always on and no header beyond
// the request's own and the Host line.
//
// Each request goes through the first proxy the desktop names for its URL that libcurl can use
// (HTTP, HTTPS or SOCKS), or directly when the settings say so. An HTTP proxy only ever opens a
// CONNECT tunnel and sees none of the request's headers: those travel inside TLS.
//
// Redirects are followed here, not by libcurl, and only within the request's origin (https, the
// same host and port), at most five in a row; any other redirect comes back as the reply it is,
// so the request's headers never reach another origin. The request's total timeout spans the
// proxy lookup and every hop.
class CurlHttpSession final : public HttpSession {
public:
    // A larger reply body is dropped and the reply marked as too large.
    static constexpr std::size_t maxBodyBytes = 4 * 1024 * 1024;
    static constexpr int maxRedirects = 5;

    // `caBundle`: a PEM file that replaces the system trust store, for the proxy's certificate
    // too; empty for the system store.
    explicit CurlHttpSession(std::shared_ptr<ProxyResolver> proxies, std::string caBundle = {});

    HttpResult get(const HttpRequest& request, std::stop_token stop) override;

private:
    std::shared_ptr<ProxyResolver> proxies_;
    std::string caBundle_;
};

}  // namespace tallyfin
