/*
 * Runs CodexUsageService against a local HTTPS server from LoopbackHttpsFixture, using the real
 * CurlHttpSession, so status codes, dropped connections, non-HTTP replies, oversized bodies and
 * redirects arrive over an actual TLS connection. Each test queues the server's replies with
 * enqueue and fetches once. It passes the result through asTheAppSeesIt, so the outcome is the one
 * the app decodes. It then checks the requests the server received and the waits RecordingWaiter
 * recorded. The waiter returns at once, so retry back-off costs no real time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "codex_home.h"
#include "fixed_proxy_resolver.h"
#include "loopback_https_fixture.h"
#include "platform/http/curl_http_session.h"
#include "recording_waiter.h"
#include "usage/codex_usage_service.h"
#include "usage_request_expectation.h"
#include "usage_service_checks.h"

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

// The server's reply in the success case. Its values let usageRecord below state the decoded
// result exactly: used_percent 27 arrives as the double 27.0, and balance stays the string
// "12.50".
constexpr std::string_view usageBody = R"({
  "plan_type": "plus",
  "rate_limit": {
    "allowed": true,
    "limit_reached": false,
    "primary_window": {"used_percent": 27, "limit_window_seconds": 18000,
                       "reset_after_seconds": 7200, "reset_at": 1765929600},
    "secondary_window": {"used_percent": 44.5, "limit_window_seconds": 604800,
                         "reset_after_seconds": 345600, "reset_at": 1766268000}
  },
  "credits": {"has_credits": true, "unlimited": false, "overage_limit_reached": false,
              "balance": "12.50"}
})";

// The record usageBody must decode to. Comparing the whole record checks every window and credit
// field at once.
const CodexUsage usageRecord{
    .rateLimit = RateLimit{.allowed = true,
                           .limitReached = false,
                           .primaryWindow = UsageWindow{.usedPercent = 27.0,
                                                        .limitWindowSeconds = 18000.0,
                                                        .resetAfterSeconds = 7200.0,
                                                        .resetAt = 1765929600.0},
                           .secondaryWindow = UsageWindow{.usedPercent = 44.5,
                                                          .limitWindowSeconds = 604800.0,
                                                          .resetAfterSeconds = 345600.0,
                                                          .resetAt = 1766268000.0}},
    .credits = Credits{
        .hasCredits = true, .unlimited = false, .overageLimitReached = false, .balance = "12.50"}};

class CodexUsageServiceHttpsTest : public LoopbackHttpsFixture {
protected:
    // Every fetch in these tests carries this token, and expectOneUsageRequest looks for it in the
    // Authorization header.
    CodexUsageServiceHttpsTest() { home_.writeToken("header.payload.signature"); }

    // Builds a service aimed at the usage path of origin. Its session checks server certificates
    // against the fixture's caBundle. waiter_ is shared, so the test can read the recorded waits
    // after the fetch.
    [[nodiscard]] CodexUsageService service(const std::string& origin) const {
        return CodexUsageService(
            CodexAuthService(home_.path()),
            std::make_shared<CurlHttpSession>(std::make_shared<FixedProxyResolver>(), caBundle()),
            waiter_, CodexUsageService::endpointFor(origin));
    }

    CodexHome home_;
    std::shared_ptr<RecordingWaiter> waiter_ = std::make_shared<RecordingWaiter>();
};

TEST_F(CodexUsageServiceHttpsTest, FetchesAndDecodesTheUsage) {
    server_.enqueue(
        ServerReply{.status = 200, .body = std::string(usageBody), .extraHeaderLines = {}});

    const FetchOutcome outcome = asTheAppSeesIt(service(server_.origin()).fetchUsage({}));

    ASSERT_TRUE(std::holds_alternative<CodexUsage>(outcome));
    EXPECT_EQ(std::get<CodexUsage>(outcome), usageRecord);
    expectOneUsageRequest(server_, "header.payload.signature");
}

// A 503, then a connection closed mid-reply, then success. Both failures count as transient, so
// the third attempt succeeds after waits of 1s and then 2s.
TEST_F(CodexUsageServiceHttpsTest, RetriesTransientFailuresOverTheWire) {
    server_.enqueue(ServerReply{.status = 503, .body = "busy", .extraHeaderLines = {}});
    server_.enqueue(CloseMidReply{});
    server_.enqueue(ServerReply{.status = 200, .body = "{}", .extraHeaderLines = {}});

    const FetchOutcome outcome = asTheAppSeesIt(service(server_.origin()).fetchUsage({}));

    EXPECT_TRUE(outcome == FetchOutcome{CodexUsage{}});
    EXPECT_EQ(server_.received().size(), 3U);
    EXPECT_EQ(waiter_->waits(), (std::vector<std::chrono::milliseconds>{1s, 2s}));
}

// The session doesn't accept the stranger's certificate, so the connection fails before any
// request arrives. The queued 200 must never surface; the fetch must end as networkUnavailable.
TEST_F(CodexUsageServiceHttpsTest, UntrustedServerIsUnreachableNeverASuccess) {
    ScriptedHttpsServer stranger(untrusted_.server);
    stranger.enqueue(ServerReply{.status = 200, .body = "{}", .extraHeaderLines = {}});

    const FetchOutcome outcome = asTheAppSeesIt(service(stranger.origin()).fetchUsage({}));

    EXPECT_TRUE(outcome == FetchOutcome{FetchError{CodexUsageError::networkUnavailable}});
    EXPECT_TRUE(stranger.received().empty());
}

TEST_F(CodexUsageServiceHttpsTest, NotHttpIsAnUnexpectedResponseAtOnce) {
    server_.enqueue(NotHttpReply{});

    const FetchOutcome outcome = asTheAppSeesIt(service(server_.origin()).fetchUsage({}));

    EXPECT_TRUE(outcome == FetchOutcome{FetchError{CodexUsageError::invalidResponse}});
    // A reply that is not HTTP is not retried: exactly one request reaches the server.
    EXPECT_EQ(server_.received().size(), 1U);
}

// One byte past CurlHttpSession's cap is enough to trip it. With a 200 status the oversized body
// ends the fetch at once, with no wait recorded.
TEST_F(CodexUsageServiceHttpsTest, BodyOverTheCapIsInvalidDataAtOnce) {
    server_.enqueue(ServerReply{.status = 200,
                                .body = std::string(CurlHttpSession::maxBodyBytes + 1, ' '),
                                .extraHeaderLines = {}});

    const FetchOutcome outcome = asTheAppSeesIt(service(server_.origin()).fetchUsage({}));

    EXPECT_TRUE(outcome == FetchOutcome{FetchError{CodexUsageError::invalidData}});
    EXPECT_EQ(server_.received().size(), 1U);
    EXPECT_TRUE(waiter_->waits().empty());
}

TEST_F(CodexUsageServiceHttpsTest, RedirectToAnotherOriginIsAnUnexpectedStatus) {
    ScriptedHttpsServer elsewhere(trusted_.server);
    // A 302 counts as a transient server error, so all three attempts get one, each pointing at
    // elsewhere. Because elsewhere receives nothing, the redirect was never followed.
    for (int attempt = 0; attempt < 3; ++attempt) {
        server_.enqueue(ServerReply{
            .status = 302,
            .body = {},
            .extraHeaderLines = {"Location: " + elsewhere.origin() + "/backend-api/wham/usage"}});
    }

    const FetchOutcome outcome = asTheAppSeesIt(service(server_.origin()).fetchUsage({}));

    EXPECT_TRUE(outcome == FetchOutcome{FetchError{CodexUsageError::serverError}});
    EXPECT_EQ(server_.received().size(), 3U);
    EXPECT_TRUE(elsewhere.received().empty());
}

}  // namespace
}  // namespace tallyfin
