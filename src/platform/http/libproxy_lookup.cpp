#include "platform/http/libproxy_lookup.h"

#include <proxy.h>

#include <memory>

namespace tallyfin {
namespace {

struct FactoryFree {
    void operator()(pxProxyFactory* factory) const { px_proxy_factory_free(factory); }
};
struct ProxiesFree {
    void operator()(char** proxies) const { px_proxy_factory_free_proxies(proxies); }
};

}  // namespace

std::vector<std::string> libproxyProxiesFor(const std::string& url) noexcept {
    try {
        // A factory per lookup: the settings and any PAC file are read afresh each time, and
        // libproxy's modules (a PAC engine among them) are unloaded again between refreshes.
        const std::unique_ptr<pxProxyFactory, FactoryFree> factory(px_proxy_factory_new());
        if (!factory) {
            return {};
        }
        const std::unique_ptr<char*, ProxiesFree> proxies(
            px_proxy_factory_get_proxies(factory.get(), url.c_str()));
        if (!proxies) {
            return {};
        }
        std::vector<std::string> answer;
        for (char** proxy = proxies.get(); *proxy != nullptr; ++proxy) {
            answer.emplace_back(*proxy);
        }
        return answer;
    } catch (...) {
        return {};
    }
}

}  // namespace tallyfin
