/*
 * Owns one libproxy factory from construction to destruction and asks it for the proxies of one
 * URL at a time. Each answer, a null-terminated C array, is copied into strings and handed back to
 * libproxy through ProxiesFree.
 */
#include "platform/http/libproxy_lookup.h"

#include <proxy.h>

#include <memory>

namespace tallyfin {
namespace {

struct ProxiesFree {
    void operator()(char** proxies) const { px_proxy_factory_free_proxies(proxies); }
};

}  // namespace

LibproxyLookup::LibproxyLookup() : factory_(px_proxy_factory_new()) {}

LibproxyLookup::~LibproxyLookup() {
    if (factory_ != nullptr) {
        px_proxy_factory_free(factory_);
    }
}

std::vector<std::string> LibproxyLookup::proxiesFor(const std::string& url) const noexcept {
    // px_proxy_factory_new may have returned null; every lookup then answers empty.
    if (factory_ == nullptr) {
        return {};
    }
    try {
        const std::unique_ptr<char*, ProxiesFree> proxies(
            px_proxy_factory_get_proxies(factory_, url.c_str()));
        if (!proxies) {
            return {};
        }
        std::vector<std::string> answer;
        // The array ends at a null entry. The unique_ptr frees it on every way out, including a
        // throw from emplace_back.
        for (char** proxy = proxies.get(); *proxy != nullptr; ++proxy) {
            answer.emplace_back(*proxy);
        }
        return answer;
    } catch (...) {
        return {};
    }
}

}  // namespace tallyfin
