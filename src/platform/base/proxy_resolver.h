#pragma once

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace tallyfin {

// Which proxies the desktop's settings name for a URL.
class ProxyResolver {
public:
    virtual ~ProxyResolver() = default;
    // The proxies for `url` as URLs, best first, with "direct://" for a direct connection; empty
    // when the settings could not be read. None when no answer came before `deadline` or before
    // `stop` was triggered.
    virtual std::optional<std::vector<std::string>> proxiesFor(
        const std::string& url, std::chrono::steady_clock::time_point deadline,
        std::stop_token stop) = 0;
};

}  // namespace tallyfin
