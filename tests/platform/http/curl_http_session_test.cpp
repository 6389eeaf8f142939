/*
 * Checks CurlHttpSession::get against a scripted loopback HTTPS server whose certificate the
 * session accepts through the fixture's CA bundle. Each test queues server actions, sends requests
 * built by usageRequest, and compares describe's text of the HttpResult. That text is either a
 * status with its body or a failure name such as transport, notHttp or cancelled. The cases cover
 * what is sent, reply framing, incomplete replies, the idle and total timeouts, the body cap,
 * certificate checks, plain HTTP, and stopping through a std::stop_token.
 */
#include "platform/http/curl_http_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "fixed_proxy_resolver.h"
#include "http_result_text.h"
#include "loopback_https_fixture.h"
#include "loopback_port.h"
#include "usage_request_expectation.h"

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

// The token's doubled and trailing spaces make any trimming or rewriting of header values visible
// at the server. The 20 s idle and 60 s total defaults stay far above the reply times in cases
// that do not test timeouts.
HttpRequest usageRequest(std::string url, std::chrono::milliseconds idleTimeout = 20s,
                         std::chrono::milliseconds totalTimeout = 60s) {
    return HttpRequest{
        .url = std::move(url),
        .headers = {{"Accept", "application/json"}, {"Authorization", "Bearer  spaced token "}},
        .idleTimeout = idleTimeout,
        .totalTimeout = totalTimeout};
}

class CurlHttpSessionTest : public LoopbackHttpsFixture {
protected:
    CurlHttpSession session_{std::make_shared<FixedProxyResolver>(), caBundle()};
};

TEST_F(CurlHttpSessionTest, SendsTheRequestLineHostAndTheGivenHeadersOnly) {
    server_.enqueue(ServerReply{.status = 200, .body = "{}", .extraHeaderLines = {}});

    EXPECT_EQ(describe(session_.get(usageRequest(usageUrl()), {})), "200 {}");

    // The token must arrive byte for byte, spaces included.
    expectOneUsageRequest(server_, " spaced token ");
}

TEST_F(CurlHttpSessionTest, HandsBackEveryStatusWithItsBody) {
    struct Row {
        ServerReply reply;
        std::string expected;
    };
    // The 302 to another port comes back unfollowed, and 429 with Retry-After comes back as it is.
    const std::vector<Row> rows = {
        {{200, R"({"credits":null})", {}}, R"(200 {"credits":null})"},
        {{204, "", {}}, "204 "},
        {{401, "denied", {}}, "401 denied"},
        {{404, "missing", {}}, "404 missing"},
        {{429, "", {"Retry-After: 30"}}, "429 "},
        {{503, "busy", {}}, "503 busy"},
        {{302, "", {"Location: https://127.0.0.1:1/elsewhere"}}, "302 "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        server_.enqueue(row.reply);
        EXPECT_EQ(describe(session_.get(usageRequest(usageUrl()), {})), row.expected);
    }
    // One request per row shows that no status was retried or redirected.
    EXPECT_EQ(server_.received().size(), rows.size());
}

TEST_F(CurlHttpSessionTest, ReadsEveryFramingOfAWholeReply) {
    struct Row {
        const char* name;
        std::string bytes;
    };
    // A 100 Continue before the real reply is skipped, a chunk trailer after the last chunk is
    // accepted, and with no length given, the closed connection ends the body. Each framing must
    // yield the same "200 {}".
    const std::vector<Row> rows = {
        {"InterimReplyFirst",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}"},
        {"ChunkedWithTrailer",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nTrailer: X-Digest\r\n\r\n"
         "2\r\n{}\r\n0\r\nX-Digest: 1\r\n\r\n"},
        {"EndedByTheConnection", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n{}"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        server_.enqueue(RawReply{row.bytes});
        EXPECT_EQ(describe(session_.get(usageRequest(usageUrl()), {})), "200 {}");
    }
}

TEST_F(CurlHttpSessionTest, TransfersWithoutAWholeHttpReplyFail) {
    struct Row {
        const char* name;
        ServerAction action;
        std::chrono::milliseconds idleTimeout;
        std::string expected;
    };
    // A connection that closes before the head ends is a transport failure, even right after a
    // complete status line. Only bytes that are not HTTP at all give notHttp. Silence past a 1 s
    // idle timeout is also transport.
    const std::vector<Row> rows = {
        {"ClosedMidReply", CloseMidReply{}, 20s, "transport"},
        {"SilentPastTheIdleTimeout", StaySilent{}, 1s, "transport"},
        {"NotHttp", NotHttpReply{}, 20s, "notHttp"},
        {"ClosedMidHeaders", RawReply{"HTTP/1.1 200 OK\r\nContent-Ty"}, 20s, "transport"},
        {"ClosedAfterTheStatusLine", RawReply{"HTTP/1.1 401 Unauthorized\r\n"}, 20s, "transport"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        server_.enqueue(row.action);
        EXPECT_EQ(describe(session_.get(usageRequest(usageUrl(), row.idleTimeout), {})),
                  row.expected);
    }
}

// Data that keeps coming, too slowly ever to finish, never trips the idle timeout; the total
// timeout ends the request all the same.
TEST_F(CurlHttpSessionTest, RepliesThatNeverFinishEndAtTheTotalTimeout) {
    struct Row {
        const char* name;
        Trickle trickle;
    };
    // Each trickle sends a piece every 500 ms without end, which stays inside the 20 s idle
    // timeout. The 1 s total timeout ends each one as transport. EndlessHeaderLines shows that the
    // deadline holds while headers are still arriving.
    const std::vector<Row> rows = {
        {"TwoBytesASecondOfAHugeBody",
         {"HTTP/1.1 200 OK\r\nContent-Length: 4000000\r\n\r\n", " ", 500ms, std::nullopt}},
        {"ChunkedTrickle",
         {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", "1\r\n \r\n", 500ms,
          std::nullopt}},
        {"EndlessHeaderLines", {"HTTP/1.1 200 OK\r\n", "X-Padding: 0\r\n", 500ms, std::nullopt}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        server_.enqueue(row.trickle);
        EXPECT_EQ(describe(session_.get(usageRequest(usageUrl(), 20s, 1s), {})), "transport");
    }
    // One request per row, so no timed-out request was sent again.
    EXPECT_EQ(server_.received().size(), rows.size());
}

// The body is dropped, the status kept: what a body over the cap means is the caller's to say.
TEST_F(CurlHttpSessionTest, BodiesOverTheCapAreMarkedTooLarge) {
    constexpr std::size_t cap = CurlHttpSession::maxBodyBytes;
    // Two chunks of 0x200000 bytes plus one more byte give 4194305 bytes with no Content-Length,
    // so the size can only be counted as the data arrives.
    std::string chunkedPastTheCap = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (int chunk = 0; chunk < 2; ++chunk) {
        chunkedPastTheCap += "200000\r\n" + std::string(0x200000, ' ') + "\r\n";
    }
    chunkedPastTheCap += "1\r\n \r\n0\r\n\r\n";
    struct Row {
        const char* name;
        ServerAction action;
        std::string expected;
    };
    // At exactly the cap the body is kept and described by its length, and one byte more marks it
    // too large. AnnouncedButNotSent sends no body at all, so an announced length above the cap is
    // enough. The 503 row keeps its status.
    const std::vector<Row> rows = {
        {"ExactlyTheCap", ServerReply{200, std::string(cap, ' '), {}},
         "200 " + std::to_string(cap) + " bytes"},
        {"OneByteOver", ServerReply{200, std::string(cap + 1, ' '), {}}, "200 too large"},
        {"AnnouncedButNotSent",
         RawReply{"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(cap + 1) + "\r\n\r\n"},
         "200 too large"},
        {"ChunkedPastTheCap", RawReply{chunkedPastTheCap}, "200 too large"},
        {"ServerErrorPastTheCap", ServerReply{503, std::string(cap + 1, ' '), {}}, "503 too large"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        server_.enqueue(row.action);
        EXPECT_EQ(describe(session_.get(usageRequest(usageUrl()), {})), row.expected);
    }
}

TEST_F(CurlHttpSessionTest, RefusedConnectionIsATransportFailure) {
    // A port on which nothing listens, so the connection is refused before any TLS.
    const std::string url =
        "https://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/backend-api/wham/usage";
    EXPECT_EQ(describe(session_.get(usageRequest(url), {})), "transport");
}

TEST_F(CurlHttpSessionTest, SilenceDuringTheHandshakeRunsIntoTheIdleTimeout) {
    // The listener never speaks, so the TLS handshake stalls until the 1 s idle timeout ends it.
    const MuteLoopbackListener mute;
    const std::string url =
        "https://127.0.0.1:" + std::to_string(mute.port()) + "/backend-api/wham/usage";
    EXPECT_EQ(describe(session_.get(usageRequest(url, 1s), {})), "transport");
}

TEST_F(CurlHttpSessionTest, UntrustedCertificatesNeverReachTheServer) {
    ScriptedHttpsServer stranger(untrusted_.server);
    stranger.enqueue(ServerReply{200, "{}", {}});
    // Built without caBundle(), this session has no test authority. As the row name says, it
    // checks against the system store only.
    CurlHttpSession systemStore{std::make_shared<FixedProxyResolver>()};
    struct Row {
        const char* name;
        CurlHttpSession& session;
        std::string origin;
    };
    const std::vector<Row> rows = {
        {"SignedByAnotherAuthority", session_, stranger.origin()},
        {"TestAuthorityNotInSystemStore", systemStore, server_.origin()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(describe(row.session.get(usageRequest(row.origin + "/"), {})), "transport");
    }
    // Neither server received a request: each failure comes during the handshake, before any HTTP
    // is sent.
    EXPECT_TRUE(stranger.received().empty());
    EXPECT_TRUE(server_.received().empty());
}

TEST_F(CurlHttpSessionTest, PlainHttpIsRefused) {
    // The HTTPS server's own port with an http URL, refused before any request reaches it.
    const std::string url = "http://127.0.0.1:" + std::to_string(server_.port()) + "/";
    EXPECT_EQ(describe(session_.get(usageRequest(url), {})), "transport");
    EXPECT_TRUE(server_.received().empty());
}

TEST_F(CurlHttpSessionTest, StopFromAnotherThreadEndsASilentTransfer) {
    server_.enqueue(StaySilent{});
    HttpResult result = HttpFailure::transport;
    std::jthread transfer([&](const std::stop_token& stop) {
        result = session_.get(usageRequest(usageUrl()), stop);
    });

    // Waiting for the server to hold the request makes the stop land during the transfer rather
    // than before it starts. A stop before the start is the next test's case.
    ASSERT_TRUE(server_.waitForRequests(1));
    transfer.request_stop();
    transfer.join();

    EXPECT_EQ(describe(result), "cancelled");
}

TEST_F(CurlHttpSessionTest, StoppedTokenSendsNothing) {
    std::stop_source stop;
    // The token is stopped before get is called, so get returns cancelled and the server receives
    // nothing.
    stop.request_stop();
    EXPECT_EQ(describe(session_.get(usageRequest(usageUrl()), stop.get_token())), "cancelled");
    EXPECT_TRUE(server_.received().empty());
}

}  // namespace
}  // namespace tallyfin
