#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "platform/base/proxy_resolver.h"

namespace tallyfin {

// Runs a blocking proxy lookup on a thread of its own, so that a caller's deadline and stop
// token bound the wait even when the lookup itself cannot be interrupted (libproxy fetches a
// PAC file without any timeout). A lookup that outlives its caller's patience finishes
// unobserved; the next call waits for it rather than start a second one, so at most one lookup
// thread exists at a time.
class ThreadedProxyResolver final : public ProxyResolver {
public:
    // Must not throw; runs on the lookup thread, possibly after the resolver is gone.
    using Lookup = std::function<std::vector<std::string>(const std::string& url)>;

    explicit ThreadedProxyResolver(Lookup lookup);

    std::optional<std::vector<std::string>> proxiesFor(
        const std::string& url, std::chrono::steady_clock::time_point deadline,
        std::stop_token stop) override;

private:
    struct Pending;

    // The lookup still running, whatever its URL, or a new one for `url`; null when no thread
    // could be started.
    std::shared_ptr<Pending> runningOrNew(const std::string& url);

    Lookup lookup_;
    std::mutex mutex_;
    std::shared_ptr<Pending> latest_;
};

}  // namespace tallyfin
