#pragma once

#include <string>
#include <vector>

namespace tallyfin {

// libproxy's answer for `url`: the desktop's proxy settings (the proxy environment variables,
// GNOME's and KDE's settings, a PAC file or WPAD) read afresh, proxies best first and
// "direct://" for a direct connection; empty when libproxy fails. Blocks for as long as libproxy
// takes, which may be unbounded while it fetches a PAC file.
[[nodiscard]] std::vector<std::string> libproxyProxiesFor(const std::string& url) noexcept;

}  // namespace tallyfin
