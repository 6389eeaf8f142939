#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/proxy_resolver.h"

namespace tallyfin {

// Names the same proxies for every URL, at once; by default a direct connection, so that a test
// does not depend on the proxy settings of the machine it runs on.
class FixedProxyResolver final : public ProxyResolver {
public:
    explicit FixedProxyResolver(std::vector<std::string> proxies = {"direct://"})
        : proxies_(std::move(proxies)) {}

    std::optional<std::vector<std::string>> proxiesFor(const std::string&,
                                                       std::chrono::steady_clock::time_point,
                                                       std::stop_token) override {
        return proxies_;
    }

private:
    std::vector<std::string> proxies_;
};

}  // namespace tallyfin
