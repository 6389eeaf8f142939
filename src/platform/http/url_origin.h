#pragma once

#include <optional>
#include <string>

namespace tallyfin {

// Scheme, host and port of an absolute URL: what two URLs must share to belong to one origin.
struct UrlOrigin {
    std::string scheme;  // lower case
    std::string host;    // lower case, as the URL writes it (no name lookup)
    long port = 0;       // the scheme's default port when the URL names none

    bool operator==(const UrlOrigin&) const = default;
};

// The origin of `url`; none when it is not an absolute URL with a host.
[[nodiscard]] std::optional<UrlOrigin> originOf(const std::string& url);

}  // namespace tallyfin
