#pragma once

#include <string>
#include <vector>

// libproxy's own name for its factory type (<proxy.h>).
struct pxProxyFactory_;

namespace tallyfin {

// libproxy's answers through one factory: the desktop's proxy settings (the proxy environment
// variables, GNOME's and KDE's settings, a PAC file or WPAD), read when a lookup asks, proxies
// best first and "direct://" for a direct connection.
//
// Destroy it only once no thread that looked up through it is left: libproxy's PAC engine
// leaves data on each thread that ran a script, whose clean-up code lies in the engine's library,
// and freeing the factory unloads that library. Held by shared_ptr by the lookups' threads; the
// fetch helper holds it until its process ends.
class LibproxyLookup {
public:
    LibproxyLookup();
    LibproxyLookup(const LibproxyLookup&) = delete;
    LibproxyLookup& operator=(const LibproxyLookup&) = delete;
    ~LibproxyLookup();

    // Empty when libproxy fails. Blocks for as long as libproxy takes, which may be unbounded
    // while it fetches a PAC file or runs its script.
    [[nodiscard]] std::vector<std::string> proxiesFor(const std::string& url) const noexcept;

private:
    pxProxyFactory_* factory_;
};

}  // namespace tallyfin
