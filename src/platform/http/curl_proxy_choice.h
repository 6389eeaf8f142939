#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tallyfin {

// The first of the desktop's proxies that libcurl can use, as its CURLOPT_PROXY value: the
// proxy's URL, or "" for "direct://". Proxies of other kinds are passed over. None when no
// proxy fits, or the list is empty: the settings name a way out that this app cannot take, and
// going direct instead could bypass the user's proxy.
[[nodiscard]] std::optional<std::string> curlProxyAmong(const std::vector<std::string>& offered);

}  // namespace tallyfin
