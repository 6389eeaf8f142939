#include "platform/http/url_origin.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tallyfin {
namespace {

TEST(UrlOriginTest, SchemeHostAndPortWithTheDefaultFilledIn) {
    struct Row {
        std::string url;
        std::optional<UrlOrigin> expected;
    };
    const std::vector<Row> rows = {
        {"https://chatgpt.com/backend-api/wham/usage", UrlOrigin{"https", "chatgpt.com", 443}},
        {"https://chatgpt.com:443/other?q=1#f", UrlOrigin{"https", "chatgpt.com", 443}},
        {"HTTPS://ChatGPT.com/", UrlOrigin{"https", "chatgpt.com", 443}},
        {"https://127.0.0.1:8443/x", UrlOrigin{"https", "127.0.0.1", 8443}},
        {"https://user:pw@host:9/", UrlOrigin{"https", "host", 9}},
        {"http://chatgpt.com/", UrlOrigin{"http", "chatgpt.com", 80}},
        {"https://[::1]:8443/", UrlOrigin{"https", "[::1]", 8443}},
        {"/relative/path", std::nullopt},
        {"chatgpt.com/backend-api", std::nullopt},
        {"", std::nullopt},
        {"https://", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.url);
        EXPECT_EQ(originOf(row.url), row.expected);
    }
}

}  // namespace
}  // namespace tallyfin
