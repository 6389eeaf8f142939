#include "platform/http/curl_proxy_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tallyfin {
namespace {

TEST(CurlProxyChoiceTest, TakesTheFirstProxyLibcurlCanUse) {
    struct Row {
        const char* name;
        std::vector<std::string> offered;
        std::optional<std::string> expected;
    };
    const std::vector<Row> rows = {
        {"Direct", {"direct://"}, ""},
        {"HttpProxy", {"http://proxy.example:3128"}, "http://proxy.example:3128"},
        {"WithCredentials", {"http://user:secret@proxy:8080"}, "http://user:secret@proxy:8080"},
        {"HttpsProxy", {"https://proxy:443"}, "https://proxy:443"},
        {"Socks", {"socks://proxy:1080"}, "socks://proxy:1080"},
        {"Socks4", {"socks4://proxy:1080"}, "socks4://proxy:1080"},
        {"Socks4a", {"socks4a://proxy:1080"}, "socks4a://proxy:1080"},
        {"Socks5", {"socks5://proxy:1080"}, "socks5://proxy:1080"},
        {"Socks5WithRemoteNames", {"socks5h://proxy:1080"}, "socks5h://proxy:1080"},
        {"SchemeInCapitals", {"HTTP://proxy:3128"}, "HTTP://proxy:3128"},
        {"FirstUsableWins", {"http://first:1", "direct://"}, "http://first:1"},
        {"DirectBeforeAProxy", {"DIRECT://", "http://proxy:1"}, ""},
        {"UnknownKindsPassedOver",
         {"ftp://proxy:21", "pac+http://wpad/wpad.dat", "http://p:1"},
         "http://p:1"},
        {"NoSchemeOrHost", {"proxy:3128", "http://", "socks5://h:1"}, "socks5://h:1"},
        {"OnlyUnknownKinds", {"ftp://proxy:21", "wpad://"}, std::nullopt},
        {"NothingOffered", {}, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(curlProxyAmong(row.offered), row.expected);
    }
}

}  // namespace
}  // namespace tallyfin
