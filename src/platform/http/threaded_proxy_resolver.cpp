/*
 * Bounds a blocking lookup by the caller's deadline and stop token. runningOrNew either hands back
 * the one lookup still in flight, whatever its URL, or starts a detached thread for the caller's
 * URL. That thread writes its answer into a shared Pending under the Pending's own mutex. mutex_
 * guards only latest_; waiters block on the Pending and loop again when it answered a different
 * URL.
 */
#include "platform/http/threaded_proxy_resolver.h"

#include <condition_variable>
#include <system_error>
#include <thread>
#include <utility>

namespace tallyfin {

// Shared by the lookup thread and every waiter, so it lives as long as the last of them, even
// after the resolver is gone.
struct ThreadedProxyResolver::Pending {
    explicit Pending(std::string forUrl) : url(std::move(forUrl)) {}

    bool finished() {
        const std::scoped_lock lock(mutex);
        return answer.has_value();
    }

    const std::string url;
    std::mutex mutex;
    // The _any variant is needed for the wait_until overload that also wakes on a stop request.
    std::condition_variable_any answered;
    std::optional<std::vector<std::string>> answer;
};

ThreadedProxyResolver::ThreadedProxyResolver(Lookup lookup) : lookup_(std::move(lookup)) {}

std::shared_ptr<ThreadedProxyResolver::Pending> ThreadedProxyResolver::runningOrNew(
    const std::string& url) {
    const std::scoped_lock lock(mutex_);
    // The Pending's mutex is taken here while mutex_ is held. The lookup thread takes only the
    // Pending's mutex, so the two locks are never taken in the opposite order.
    if (latest_ && !latest_->finished()) {
        return latest_;
    }
    auto pending = std::make_shared<Pending>(url);
    try {
        // The thread holds its own copy of the lookup and of the Pending, so it does not touch the
        // resolver.
        std::thread([pending, lookup = lookup_] {
            std::vector<std::string> answer = lookup(pending->url);
            const std::scoped_lock answerLock(pending->mutex);
            pending->answer = std::move(answer);
            pending->answered.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // latest_ is left as it was, and the caller gets no answer.
        return nullptr;
    }
    latest_ = pending;
    return pending;
}

std::optional<std::vector<std::string>> ThreadedProxyResolver::proxiesFor(
    const std::string& url, std::chrono::steady_clock::time_point deadline, std::stop_token stop) {
    while (true) {
        const std::shared_ptr<Pending> pending = runningOrNew(url);
        if (!pending) {
            return std::nullopt;
        }
        std::unique_lock lock(pending->mutex);
        // Returns false on the deadline or a stop request before any answer. The thread keeps
        // running, and later callers wait for it.
        if (!pending->answered.wait_until(lock, stop, deadline,
                                          [&pending] { return pending->answer.has_value(); })) {
            return std::nullopt;
        }
        // Example: caller A asks about a.example and gives up. Caller B asks about b.example, gets
        // A's still-running Pending and waits on it. When that answer arrives, its URL differs
        // from B's, so B loops, finds the lookup finished and starts its own.
        if (pending->url == url) {
            return pending->answer;
        }
        // That was an earlier caller's lookup for another URL; the thread is free for ours now.
    }
}

}  // namespace tallyfin
