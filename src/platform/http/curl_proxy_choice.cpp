#include "platform/http/curl_proxy_choice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace tallyfin {
namespace {

constexpr std::string_view direct = "direct://";

// What libcurl takes in a proxy URL ("socks" is SOCKS4 to it, as to browsers' PAC files).
constexpr std::array<std::string_view, 7> curlProxySchemes = {
    "http", "https", "socks", "socks4", "socks4a", "socks5", "socks5h"};

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool curlCanUse(std::string_view proxy) {
    const std::size_t schemeEnd = proxy.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd + 3 == proxy.size()) {
        return false;
    }
    const std::string scheme = lowerCase(proxy.substr(0, schemeEnd));
    return std::find(curlProxySchemes.begin(), curlProxySchemes.end(), scheme) !=
           curlProxySchemes.end();
}

}  // namespace

std::optional<std::string> curlProxyAmong(const std::vector<std::string>& offered) {
    for (const std::string& proxy : offered) {
        if (lowerCase(proxy) == direct) {
            return std::string();
        }
        if (curlCanUse(proxy)) {
            return proxy;
        }
    }
    return std::nullopt;
}

}  // namespace tallyfin
