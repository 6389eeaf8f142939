#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "fixed_proxy_resolver.h"
#include "http_result_text.h"
#include "loopback_connect_proxy.h"
#include "loopback_https_fixture.h"
#include "loopback_port.h"
#include "platform/http/curl_http_session.h"
#include "platform/http/libproxy_lookup.h"
#include "platform/http/threaded_proxy_resolver.h"

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

// Every variable through which libproxy could name a proxy, cleared for the life of the object
// and then restored; `set` gives one of them a value meanwhile. libproxy's loadable modules
// (the desktops' settings, PAC engines) are kept out, so that only the environment counts.
class ProxyEnvironment {
public:
    explicit ProxyEnvironment(const std::filesystem::path& emptyFolder) {
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                                 "no_proxy", "NO_PROXY", "_PX_DEBUG_PACURL"}) {
            override(name, std::nullopt);
        }
        override("PX_MODULE_PATH", emptyFolder.string());
    }
    ProxyEnvironment(const ProxyEnvironment&) = delete;
    ProxyEnvironment& operator=(const ProxyEnvironment&) = delete;
    ~ProxyEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

    void set(const std::string& name, const std::string& value) { override(name, value); }

private:
    void override(const std::string& name, const std::optional<std::string>& value) {
        const char* old = getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Never answers, as a lookup stuck on a PAC server would: waits out the caller's deadline or
// stop.
class HangingProxyResolver final : public ProxyResolver {
public:
    std::optional<std::vector<std::string>> proxiesFor(
        const std::string&, std::chrono::steady_clock::time_point deadline,
        std::stop_token stop) override {
        std::unique_lock lock(mutex_);
        entered_ = true;
        changed_.notify_all();
        changed_.wait_until(lock, stop, deadline, [] { return false; });
        return std::nullopt;
    }

    bool waitUntilEntered() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 30s, [this] { return entered_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool entered_ = false;
};

// Whether the request head names an authorization or carries the test's token, in any case.
bool mentionsAuthorization(const ReceivedRequest& request) {
    std::string head = request.requestLine;
    for (const auto& line : request.headerLines) {
        head += "\n" + line;
    }
    std::transform(head.begin(), head.end(), head.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return head.find("authorization") != std::string::npos ||
           head.find("proxy-token") != std::string::npos;
}

// The desktop's settings as libproxy reads them, looked up on a thread of their own. Each lookup
// thread holds the factory, so that one still stuck on a PAC server when the test ends finds it.
std::shared_ptr<ProxyResolver> libproxyResolver() {
    return std::make_shared<ThreadedProxyResolver>(
        [proxies = std::make_shared<const LibproxyLookup>()](const std::string& url) {
            return proxies->proxiesFor(url);
        });
}

class CurlHttpSessionProxyTest : public LoopbackHttpsFixture {
protected:
    CurlHttpSessionProxyTest() { std::filesystem::create_directories(noModules_); }

    HttpResult get(CurlHttpSession& session, std::chrono::milliseconds totalTimeout = 60s,
                   std::stop_token stop = {}) {
        return session.get(HttpRequest{.url = usageUrl(),
                                       .headers = {{"Accept", "application/json"},
                                                   {"Authorization", "Bearer proxy-token"}},
                                       .idleTimeout = 20s,
                                       .totalTimeout = totalTimeout},
                           std::move(stop));
    }

    // The request reached the server, with the token, through the proxy's tunnel or not.
    void expectDelivered(bool throughProxy, std::size_t tunnelsBefore) {
        const auto tunnels = proxy_.received();
        ASSERT_EQ(tunnels.size() - tunnelsBefore, throughProxy ? 1U : 0U);
        if (throughProxy) {
            EXPECT_EQ(tunnels.back().requestLine,
                      "CONNECT 127.0.0.1:" + std::to_string(server_.port()) + " HTTP/1.1");
            EXPECT_FALSE(mentionsAuthorization(tunnels.back()));
        }
        ASSERT_FALSE(server_.received().empty());
        EXPECT_EQ(server_.received().back().headerLines.back(),
                  "Authorization: Bearer proxy-token");
    }

    LoopbackConnectProxy proxy_;
    std::filesystem::path noModules_ = folder_.path() / "no-libproxy-modules";
};

TEST_F(CurlHttpSessionProxyTest, TheEnvironmentsProxyCarriesOnlyATunnel) {
    // One factory for every row, made without libproxy's modules: it reads the environment
    // afresh at each lookup.
    const ProxyEnvironment noModules(noModules_);
    CurlHttpSession session(libproxyResolver(), caBundle());
    struct Row {
        const char* name;
        std::vector<std::pair<std::string, std::string>> environment;
        bool throughProxy;
    };
    const std::vector<Row> rows = {
        {"HttpsProxy", {{"https_proxy", proxy_.url()}}, true},
        {"HttpProxyServesHttpsToo", {{"http_proxy", proxy_.url()}}, true},
        {"NoProxyNamesTheHost", {{"https_proxy", proxy_.url()}, {"no_proxy", "127.0.0.1"}}, false},
        {"NoProxyNamesOthers",
         {{"https_proxy", proxy_.url()}, {"no_proxy", "example.com,10.0.0.0/8"}},
         true},
        {"NoSettings", {}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ProxyEnvironment environment(noModules_);
        for (const auto& [name, value] : row.environment) {
            environment.set(name, value);
        }
        const std::size_t tunnelsBefore = proxy_.received().size();
        server_.enqueue(ServerReply{200, "{}", {}});

        EXPECT_EQ(describe(get(session)), "200 {}");

        expectDelivered(row.throughProxy, tunnelsBefore);
    }
}

TEST_F(CurlHttpSessionProxyTest, TakesTheFirstProxyLibcurlCanUse) {
    struct Row {
        const char* name;
        std::vector<std::string> offered;
        std::optional<bool> throughProxy;  // none: nothing is sent
    };
    const std::vector<Row> rows = {
        {"UnknownKindPassedOver", {"ftp://127.0.0.1:1", proxy_.url()}, true},
        {"DirectFirst", {"direct://", proxy_.url()}, false},
        {"NothingUsable", {"ftp://127.0.0.1:1"}, std::nullopt},
        {"NoAnswer", {}, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CurlHttpSession session(std::make_shared<FixedProxyResolver>(row.offered), caBundle());
        const std::size_t tunnelsBefore = proxy_.received().size();
        const std::size_t requestsBefore = server_.received().size();
        if (row.throughProxy) {
            server_.enqueue(ServerReply{200, "{}", {}});
        }

        const HttpResult result = get(session);

        if (row.throughProxy) {
            EXPECT_EQ(describe(result), "200 {}");
            expectDelivered(*row.throughProxy, tunnelsBefore);
        } else {
            EXPECT_EQ(describe(result), "transport");
            EXPECT_EQ(proxy_.received().size(), tunnelsBefore);
            EXPECT_EQ(server_.received().size(), requestsBefore);
        }
    }
}

TEST_F(CurlHttpSessionProxyTest, ALookupThatNeverAnswersEndsWithTheRequest) {
    CurlHttpSession timingOut(std::make_shared<HangingProxyResolver>(), caBundle());
    EXPECT_EQ(describe(get(timingOut, 200ms)), "proxyUnanswered");

    const auto resolver = std::make_shared<HangingProxyResolver>();
    CurlHttpSession session(resolver, caBundle());
    HttpResult stopped = HttpFailure::transport;
    std::jthread request([&](const std::stop_token& stop) { stopped = get(session, 60s, stop); });
    ASSERT_TRUE(resolver->waitUntilEntered());
    request.request_stop();
    request.join();
    EXPECT_EQ(describe(stopped), "cancelled");
    EXPECT_TRUE(server_.received().empty());
}

// libproxy fetches a PAC file without any timeout; a PAC server that never answers must still
// not hold the request past its total timeout.
TEST_F(CurlHttpSessionProxyTest, APacFileThatNeverComesEndsAtTheTotalTimeout) {
    const MuteLoopbackListener pacServer;
    ProxyEnvironment environment(noModules_);
    environment.set("_PX_DEBUG_PACURL",
                    "http://127.0.0.1:" + std::to_string(pacServer.port()) + "/proxy.pac");
    CurlHttpSession session(libproxyResolver(), caBundle());

    EXPECT_EQ(describe(get(session, 1s)), "proxyUnanswered");
    EXPECT_TRUE(server_.received().empty());
}

}  // namespace
}  // namespace tallyfin
