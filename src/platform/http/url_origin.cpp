/*
 * Reduces a URL to its origin with libcurl's URL parser. The whole URL is parsed once, then
 * scheme, host and port are read back separately, each lower-cased, and the port is turned into a
 * number.
 */
#include "platform/http/url_origin.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>
#include <system_error>
#include <utility>

namespace tallyfin {
namespace {

struct UrlFree {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct TextFree {
    void operator()(char* text) const { curl_free(text); }
};
using Text = std::unique_ptr<char, TextFree>;

// libcurl allocates each part; Text frees it with curl_free. A part libcurl cannot give yields
// none, and each byte of the value is lower-cased.
std::optional<std::string> part(CURLU* url, CURLUPart which, unsigned int flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, flags) != CURLUE_OK) {
        return std::nullopt;
    }
    const Text owned(text);
    std::string value(owned.get());
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value;
}

}  // namespace

std::optional<UrlOrigin> originOf(const std::string& url) {
    const std::unique_ptr<CURLU, UrlFree> parsed(curl_url());
    // Only URLs that name their scheme: a bare "host/path" is not taken for one with a guessed
    // scheme.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    auto scheme = part(parsed.get(), CURLUPART_SCHEME);
    auto host = part(parsed.get(), CURLUPART_HOST);
    const auto port = part(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    long number = 0;
    if (!scheme || !host || !port ||
        std::from_chars(port->data(), port->data() + port->size(), number).ec != std::errc()) {
        return std::nullopt;
    }
    return UrlOrigin{std::move(*scheme), std::move(*host), number};
}

}  // namespace tallyfin
