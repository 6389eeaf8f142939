/*
 * Checks which redirects CurlHttpSession follows from the loopback usage server. Each row queues
 * the server's replies, makes one get, and compares three things: the described result, how many
 * requests the server took, and the path of the last request. The server's received list grows
 * across rows, so each row counts from where the previous one left off. A second server on another
 * port, whose certificate the session accepts, is a different origin and must receive nothing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fixed_proxy_resolver.h"
#include "http_result_text.h"
#include "loopback_https_fixture.h"
#include "platform/http/curl_http_session.h"

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

// Builds a redirect with an empty body and a single Location header. The location may be relative
// or absolute.
ServerAction redirect(long status, const std::string& location) {
    return ServerReply{status, "", {"Location: " + location}};
}

class CurlHttpSessionRedirectTest : public LoopbackHttpsFixture {
protected:
    // Every hop carries the same token, so each row can check that it reached every followed
    // request.
    HttpResult get(std::chrono::milliseconds totalTimeout = 60s) {
        return session_.get(HttpRequest{.url = usageUrl(),
                                        .headers = {{"Accept", "application/json"},
                                                    {"Authorization", "Bearer redirect-token"}},
                                        .idleTimeout = 20s,
                                        .totalTimeout = totalTimeout},
                            {});
    }

    // Trusted like the usage server, on another port: another origin.
    ScriptedHttpsServer stranger_{trusted_.server};
    CurlHttpSession session_{std::make_shared<FixedProxyResolver>(), caBundle()};
};

TEST_F(CurlHttpSessionRedirectTest, FollowsRedirectsWithinTheOriginOnly) {
    const std::string here = server_.origin();
    const std::string sameHostOtherName = "https://localhost:" + std::to_string(server_.port());
    const std::string plainHttp = "http://127.0.0.1:" + std::to_string(server_.port());
    const ServerAction found = ServerReply{200, "{}", {}};
    struct Row {
        const char* name;
        std::vector<ServerAction> actions;
        std::string expected;
        std::size_t requests;
        std::optional<std::string> lastPath;
    };
    const std::vector<Row> rows = {
        {"RelativeFound", {redirect(302, "/moved?x=1"), found}, "200 {}", 2, "/moved?x=1"},
        {"AbsolutePermanent",
         {redirect(308, here + "/permanent"), found},
         "200 {}",
         2,
         "/permanent"},
        {"EveryRedirectStatus",
         {redirect(301, here + "/a"), redirect(303, "/b"), redirect(307, "/c"), found},
         "200 {}",
         4,
         "/c"},
        {"FiveInARow",
         {redirect(302, "/1"), redirect(302, "/2"), redirect(302, "/3"), redirect(302, "/4"),
          redirect(302, "/5"), found},
         "200 {}",
         6,
         "/5"},
        {"SixthNotFollowed",
         {redirect(302, "/1"), redirect(302, "/2"), redirect(302, "/3"), redirect(302, "/4"),
          redirect(302, "/5"), redirect(302, "/6")},
         "302 ",
         6,
         "/5"},
        {"OtherPort",
         {redirect(302, stranger_.origin() + "/backend-api/wham/usage")},
         "302 ",
         1,
         std::nullopt},
        {"OtherHostName",
         {redirect(302, sameHostOtherName + "/backend-api/wham/usage")},
         "302 ",
         1,
         std::nullopt},
        {"PlainHttp",
         {redirect(301, plainHttp + "/backend-api/wham/usage")},
         "301 ",
         1,
         std::nullopt},
        {"OtherScheme", {redirect(302, "ftp://127.0.0.1/usage")}, "302 ", 1, std::nullopt},
        {"NoLocation", {ServerReply{302, "", {}}}, "302 ", 1, std::nullopt},
        {"NotARedirectStatus", {redirect(300, "/choices")}, "300 ", 1, std::nullopt},
        {"NotModified", {redirect(304, "/cached")}, "304 ", 1, std::nullopt},
    };
    // The total the server had received before this row, so only this row's requests are counted
    // and checked.
    std::size_t receivedBefore = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const auto& action : row.actions) {
            server_.enqueue(action);
        }

        EXPECT_EQ(describe(get()), row.expected);

        const auto received = server_.received();
        ASSERT_EQ(received.size() - receivedBefore, row.requests);
        if (row.lastPath) {
            EXPECT_EQ(received.back().requestLine, "GET " + *row.lastPath + " HTTP/1.1");
        }
        // Every request that reached the origin carries the Authorization line last, with the
        // token unchanged.
        for (std::size_t index = receivedBefore; index < received.size(); ++index) {
            EXPECT_EQ(received[index].headerLines.back(), "Authorization: Bearer redirect-token");
        }
        receivedBefore = received.size();
    }
    // The other origin saw no request, so the token never left the usage server.
    EXPECT_TRUE(stranger_.received().empty());
}

// Two hops of 0.6 s each: within a total timeout of 5 s, but not of 1 s, which spans them both.
TEST_F(CurlHttpSessionRedirectTest, EveryHopCountsAgainstTheTotalTimeout) {
    // The six-byte body sent at 100 ms per byte gives the 0.6 s per hop. Using body[0] as the
    // repeated piece reproduces the body only because each test body is one repeated character.
    const auto slowly = [](const std::string& head, const std::string& body) {
        return Trickle{head + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n",
                       std::string(1, body[0]), 100ms, body.size()};
    };
    struct Row {
        const char* name;
        std::chrono::milliseconds totalTimeout;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {"Roomy", 5s, "200 ------"},
        {"Tight", 1s, "transport"},
    };
    // One second is longer than either hop alone but shorter than the 1.2 s of both. Tight
    // therefore fails only if the redirect's time counts toward the same deadline as the final
    // reply.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        server_.enqueue(slowly("HTTP/1.1 302 Found\r\nLocation: /next\r\n", "------"));
        server_.enqueue(slowly("HTTP/1.1 200 OK\r\n", "------"));
        EXPECT_EQ(describe(get(row.totalTimeout)), row.expected);
    }
}

}  // namespace
}  // namespace tallyfin
