/*
 * Drives CodexUsageService through ScriptedSession, which answers from a list and records every
 * request. It also uses RecordingWaiter, whose onWait hook lets a test rewrite the credential file
 * or request a stop in the middle of a back-off. A table of reply sequences pins down the retry
 * rules: which results end the fetch at once, which count toward the three transient attempts, and
 * how a 401 leads to one re-read of the token. Further tests cover request headers and timeouts,
 * which tokens may be sent, failures while re-reading, error messages and the endpoint built from
 * an origin.
 */
#include "usage/codex_usage_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "codex_home.h"
#include "recording_waiter.h"
#include "scripted_http_session.h"
#include "usage_service_checks.h"

namespace tallyfin {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

constexpr std::string_view endpoint = "https://usage.test/backend-api/wham/usage";

// A complete reply. bodyTooLarge stays false, so only the status and body matter.
HttpResult reply(long status, std::string body = {}) {
    return HttpReply{.status = status, .body = std::move(body), .bodyTooLarge = false};
}

// A reply whose body went past the session's cap. The status is kept and the body is left empty.
HttpResult tooLarge(long status) {
    return HttpReply{.status = status, .body = {}, .bodyTooLarge = true};
}

std::vector<HttpResult> repeated(std::size_t count, const HttpResult& result) {
    return std::vector<HttpResult>(count, result);
}

// Turns an outcome into "record", its user message, or "cancelled" when there is no message. A
// failed EXPECT_EQ then prints something readable before the exact comparison runs.
std::string describe(const FetchOutcome& outcome) {
    if (std::holds_alternative<CodexUsage>(outcome)) {
        return "record";
    }
    const auto& error = std::get<FetchError>(outcome);
    return std::string(userMessage(error).value_or("cancelled"));
}

// The token the credential file holds after `waits` waits: each wait replaces it, so the token
// a request carried tells whether the file was read again before it.
std::string tokenAfterWaits(std::size_t waits) {
    return "token-" + std::to_string(waits + 1);
}

// Expected Authorization values. For example, {1, 1, 3} gives "Bearer token-1", "Bearer token-1",
// "Bearer token-3".
std::vector<std::string> bearers(std::initializer_list<int> tokenNumbers) {
    std::vector<std::string> values;
    for (const int number : tokenNumbers) {
        values.push_back("Bearer token-" + std::to_string(number));
    }
    return values;
}

struct RetryCase {
    const char* name;
    std::vector<HttpResult> replies;
    FetchOutcome expected;
    std::vector<milliseconds> waits;
    std::vector<std::string> authorizations;  // one per request sent
    // The default 0 never matches, because onWait counts waits from 1, so rows that keep it are
    // never cancelled.
    std::size_t stopAtWait = 0;               // the wait during which the fetch is cancelled
};

// Shows only the row's name in gtest output instead of dumping its fields.
void PrintTo(const RetryCase& row, std::ostream* out) {
    *out << row.name;
}

const CodexUsage emptyRecord{};
const CodexUsage creditsRecord{.rateLimit = std::nullopt,
                               .credits = Credits{.hasCredits = true,
                                                  .unlimited = std::nullopt,
                                                  .overageLimitReached = std::nullopt,
                                                  .balance = "12.50"}};

FetchOutcome failure(CodexUsageError error) {
    return FetchError{error};
}
FetchOutcome failure(CodexAuthError error) {
    return FetchError{error};
}
const FetchOutcome cancelled = FetchError{FetchCancelled{}};

// Transient failures share one count of three attempts, with waits of 1s and then 2s between them,
// after which the last failure is reported. Here they are 5xx, 404, 3xx, 429, statuses outside 200
// to 299, and transport errors. A 401 instead waits 1s and re-reads the token once without
// touching that count, and a second 401 ends in unauthorized. Undecodable bodies, non-HTTP
// replies, an unanswered proxy lookup and a cancelled transfer end the fetch at once. A too-large
// body is invalid data with a 200 status but transient with a 5xx.
const std::vector<RetryCase> retryCases = {
    {"EmptyObject", {reply(200, "{}")}, emptyRecord, {}, bearers({1})},
    {"RecordFromBody",
     {reply(200, R"({"credits":{"has_credits":true,"balance":"12.50"},"extra":1})")},
     creditsRecord,
     {},
     bearers({1})},
    {"Status299Decodes", {reply(299, "{}")}, emptyRecord, {}, bearers({1})},
    {"NoContentIsInvalidDataAtOnce",
     {reply(204)},
     failure(CodexUsageError::invalidData),
     {},
     bearers({1})},
    {"UndecodableBodyIsInvalidDataAtOnce",
     {reply(200, "[]")},
     failure(CodexUsageError::invalidData),
     {},
     bearers({1})},
    {"BodyTooLargeIsInvalidDataAtOnce",
     {tooLarge(200)},
     failure(CodexUsageError::invalidData),
     {},
     bearers({1})},
    {"BodyTooLargeWithAServerErrorIsRetried",
     {tooLarge(503), tooLarge(500), reply(200, "{}")},
     emptyRecord,
     {1s, 2s},
     bearers({1, 1, 1})},
    {"RejectedThenAcceptedRereadsToken",
     {reply(401), reply(200, "{}")},
     emptyRecord,
     {1s},
     bearers({1, 2})},
    {"RejectedTwice",
     {reply(401), reply(401)},
     failure(CodexUsageError::unauthorized),
     {1s},
     bearers({1, 2})},
    {"ServiceUnavailableThreeTimes",
     repeated(3, reply(503)),
     failure(CodexUsageError::serverError),
     {1s, 2s},
     bearers({1, 1, 1})},
    {"ServiceRecoversOnLastAttempt",
     {reply(503), reply(500), reply(200, "{}")},
     emptyRecord,
     {1s, 2s},
     bearers({1, 1, 1})},
    {"NotFoundCountsAsServerError",
     repeated(3, reply(404)),
     failure(CodexUsageError::serverError),
     {1s, 2s},
     bearers({1, 1, 1})},
    {"RedirectIsNotFollowed",
     repeated(3, reply(302)),
     failure(CodexUsageError::serverError),
     {1s, 2s},
     bearers({1, 1, 1})},
    {"StatusesOutsideTheKnownRanges",
     {reply(199), reply(300), reply(600)},
     failure(CodexUsageError::serverError),
     {1s, 2s},
     bearers({1, 1, 1})},
    {"RateLimitedThreeTimes",
     repeated(3, reply(429)),
     failure(CodexUsageError::rateLimited),
     {1s, 2s},
     bearers({1, 1, 1})},
    {"RereadDoesNotResetTransientCount",
     {reply(429), reply(401), reply(429), reply(429)},
     failure(CodexUsageError::rateLimited),
     {1s, 1s, 2s},
     bearers({1, 1, 3, 3})},
    {"RejectedAfterRereadEndsWithRetriesLeft",
     {reply(429), reply(401), reply(401)},
     failure(CodexUsageError::unauthorized),
     {1s, 1s},
     bearers({1, 1, 3})},
    {"TransportFailsThreeTimes",
     repeated(3, HttpFailure::transport),
     failure(CodexUsageError::networkUnavailable),
     {1s, 2s},
     bearers({1, 1, 1})},
    {"TransientKindsShareOneCount",
     {HttpFailure::transport, reply(503), reply(429)},
     failure(CodexUsageError::rateLimited),
     {1s, 2s},
     bearers({1, 1, 1})},
    // The lookup still runs; another attempt would only wait on it for a deadline more.
    {"UnansweredProxyLookupEndsTheFetchAtOnce",
     {HttpFailure::proxyUnanswered},
     failure(CodexUsageError::networkUnavailable),
     {},
     bearers({1})},
    {"UnansweredProxyLookupAfterATransientFailure",
     {reply(503), HttpFailure::proxyUnanswered},
     failure(CodexUsageError::networkUnavailable),
     {1s},
     bearers({1, 1})},
    {"NotHttpAtOnce",
     {HttpFailure::notHttp},
     failure(CodexUsageError::invalidResponse),
     {},
     bearers({1})},
    {"NotHttpAfterTransientFailure",
     {reply(503), HttpFailure::notHttp},
     failure(CodexUsageError::invalidResponse),
     {1s},
     bearers({1, 1})},
    {"TransferCancelled", {HttpFailure::cancelled}, cancelled, {}, bearers({1})},
    {"CancelledDuringTransientWait", {reply(503)}, cancelled, {1s}, bearers({1}), 1},
    {"CancelledDuringSecondWait",
     {reply(503), reply(503)},
     cancelled,
     {1s, 2s},
     bearers({1, 1}),
     2},
    {"CancelledBeforeReread", {reply(401)}, cancelled, {1s}, bearers({1}), 1},
};

class CodexUsageServiceRetryTest : public ::testing::TestWithParam<RetryCase> {};

// Worked case RereadDoesNotResetTransientCount. The first 429 waits 1s; the file now holds token-2
// but is not re-read. The 401 waits 1s (file now token-3) and re-reads it. The next 429 waits 2s,
// not 1s, because it is the second transient failure. The final 429 is the third, so the fetch
// ends rateLimited with bearers 1, 1, 3, 3.
TEST_P(CodexUsageServiceRetryTest, FollowsTheRetryRules) {
    const RetryCase& row = GetParam();
    CodexHome home;
    home.writeToken(tokenAfterWaits(0));
    auto session = std::make_shared<ScriptedSession>(row.replies);
    auto waiter = std::make_shared<RecordingWaiter>();
    std::stop_source stop;
    // Runs inside each wait. It replaces the token, so the next request shows whether the file was
    // read again. At the chosen wait it also requests a stop, so the waiter returns false.
    waiter->onWait = [&](std::size_t waits) {
        home.writeToken(tokenAfterWaits(waits));
        if (waits == row.stopAtWait) {
            stop.request_stop();
        }
    };
    const CodexUsageService service(CodexAuthService(home.path()), session, waiter,
                                    std::string(endpoint));

    const FetchOutcome outcome = asTheAppSeesIt(service.fetchUsage(stop.get_token()));

    // describe is compared first, so a mismatch shows messages rather than opaque variants. The ==
    // check then catches differences that share a message, such as two different records.
    EXPECT_EQ(describe(outcome), describe(row.expected));
    EXPECT_TRUE(outcome == row.expected);
    EXPECT_EQ(waiter->waits(), row.waits);
    std::vector<std::string> authorizations;
    for (const auto& request : session->requests()) {
        authorizations.push_back(authorizationOf(request));
    }
    EXPECT_EQ(authorizations, row.authorizations);
}

// The row's name becomes the test name, so each sequence passes or fails on its own.
INSTANTIATE_TEST_SUITE_P(StatusSequences, CodexUsageServiceRetryTest,
                         ::testing::ValuesIn(retryCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

class CodexUsageServiceTest : public ::testing::Test {
protected:
    // Replaces session_ with a fresh script on each call, so the test reads only this fetch's
    // requests. The service shares session_ and waiter_ with the fixture.
    [[nodiscard]] CodexUsageService service(std::vector<HttpResult> replies) {
        session_ = std::make_shared<ScriptedSession>(std::move(replies));
        return CodexUsageService(CodexAuthService(home_.path()), session_, waiter_,
                                 std::string(endpoint));
    }

    CodexHome home_;
    std::shared_ptr<ScriptedSession> session_;
    std::shared_ptr<RecordingWaiter> waiter_ = std::make_shared<RecordingWaiter>();
};

TEST_F(CodexUsageServiceTest, SendsOneGetWithAcceptThenBearerToken) {
    home_.writeToken("abc.def");
    ASSERT_TRUE(std::holds_alternative<CodexUsage>(
        asTheAppSeesIt(service({reply(200, "{}")}).fetchUsage({}))));

    ASSERT_EQ(session_->requests().size(), 1U);
    const HttpRequest& request = session_->requests().front();
    EXPECT_EQ(request.url, endpoint);
    using Headers = std::vector<std::pair<std::string, std::string>>;
    // Header order is checked too: Accept comes before Authorization. The defaults follow: 20s
    // idle and 60s total.
    EXPECT_EQ(request.headers,
              (Headers{{"Accept", "application/json"}, {"Authorization", "Bearer abc.def"}}));
    EXPECT_EQ(request.idleTimeout, 20s);
    EXPECT_EQ(request.totalTimeout, 60s);
}

TEST_F(CodexUsageServiceTest, PassesTheIdleTimeoutGiven) {
    home_.writeToken("abc");
    session_ = std::make_shared<ScriptedSession>(std::vector<HttpResult>{reply(200, "{}")});
    // The fifth constructor argument sets the idle timeout.
    const CodexUsageService shortTimeout(CodexAuthService(home_.path()), session_, waiter_,
                                         std::string(endpoint), 1500ms);
    ASSERT_TRUE(std::holds_alternative<CodexUsage>(asTheAppSeesIt(shortTimeout.fetchUsage({}))));
    ASSERT_EQ(session_->requests().size(), 1U);
    EXPECT_EQ(session_->requests().front().idleTimeout, 1500ms);
}

TEST_F(CodexUsageServiceTest, PassesTheTotalTimeoutGivenToEveryAttempt) {
    home_.writeToken("abc");
    session_ = std::make_shared<ScriptedSession>(
        std::vector<HttpResult>{HttpFailure::transport, reply(200, "{}")});
    // The sixth argument sets the total timeout. Every request carries it, including the retry
    // after the transport failure.
    const CodexUsageService shortTimeout(CodexAuthService(home_.path()), session_, waiter_,
                                         std::string(endpoint), 20s, 1s);
    ASSERT_TRUE(std::holds_alternative<CodexUsage>(asTheAppSeesIt(shortTimeout.fetchUsage({}))));
    ASSERT_EQ(session_->requests().size(), 2U);
    for (const HttpRequest& request : session_->requests()) {
        EXPECT_EQ(request.idleTimeout, 20s);
        EXPECT_EQ(request.totalTimeout, 1s);
    }
}

TEST_F(CodexUsageServiceTest, NoCredentialFileSendsNothing) {
    // With no credential file the auth error comes out unchanged and nothing is sent. The empty
    // script would also flag any request as beyond the script.
    const FetchOutcome outcome = asTheAppSeesIt(service({}).fetchUsage({}));
    EXPECT_TRUE(outcome == failure(CodexAuthError::notFound));
    EXPECT_TRUE(session_->requests().empty());
}

struct TokenCase {
    const char* name;
    std::string token;
    bool sendable;
};

void PrintTo(const TokenCase& row, std::ostream* out) {
    *out << row.name;
}

// A header value may hold visible characters, spaces, tabs and bytes beyond ASCII; any other
// control character could end the header line and smuggle in one of the file's choosing.
const std::vector<TokenCase> tokenCases = {
    {"Plain", "eyJhbGciOi.eyJzdWIi.c2lnbmF0dXJl", true},
    {"LeadingAndTrailingSpace", " spaced token ", true},
    {"Tab", "tab\ttoken", true},
    {"BeyondAscii", "t\xC3\xB6ken", true},
    {"TrailingLineFeed", "token\n", false},
    {"CarriageReturnLineFeedInjection", "token\r\nX-Injected: yes", false},
    {"CarriageReturn", "token\r", false},
    {"Nul", std::string("tok\0en", 6), false},
    {"OtherControlCharacter", "tok\x01en", false},
    {"Delete", "tok\x7F", false},
};

class CodexUsageServiceTokenTest : public ::testing::TestWithParam<TokenCase> {};

// A sendable token goes out byte for byte after "Bearer ", spaces and tabs included. One that
// isn't sendable is refused as unreadable before any request is made.
TEST_P(CodexUsageServiceTokenTest, SendsTheTokenAsStoredOrRefusesIt) {
    const TokenCase& row = GetParam();
    CodexHome home;
    home.writeToken(row.token);
    auto session = std::make_shared<ScriptedSession>(std::vector<HttpResult>{reply(200, "{}")});
    const CodexUsageService service(CodexAuthService(home.path()), session,
                                    std::make_shared<RecordingWaiter>(), std::string(endpoint));

    const FetchOutcome outcome = asTheAppSeesIt(service.fetchUsage({}));

    if (row.sendable) {
        EXPECT_TRUE(std::holds_alternative<CodexUsage>(outcome));
        ASSERT_EQ(session->requests().size(), 1U);
        EXPECT_EQ(authorizationOf(session->requests().front()), "Bearer " + row.token);
    } else {
        EXPECT_TRUE(outcome == failure(CodexAuthError::unreadable));
        EXPECT_TRUE(session->requests().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Tokens, CodexUsageServiceTokenTest, ::testing::ValuesIn(tokenCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct RereadCase {
    const char* name;
    // Edits the credential file during the back-off after the 401, so the re-read sees the change.
    std::function<void(const CodexHome&)> changeDuringWait;
    FetchOutcome expected;
};

TEST_F(CodexUsageServiceTest, RereadFailurePassesOutWithoutAnotherRequest) {
    // Each change makes the re-read fail, and its auth error ends the fetch, so the scripted 200
    // is never requested. A whitespace-only token counts as missing rather than unsendable, even
    // though it holds a line feed.
    const std::vector<RereadCase> cases = {
        {"FileRemoved", [](const CodexHome& home) { home.removeAuthFile(); },
         failure(CodexAuthError::notFound)},
        {"TokenBlank", [](const CodexHome& home) { home.writeToken("  \n"); },
         failure(CodexAuthError::missingAccessToken)},
        {"TokenNotSendable", [](const CodexHome& home) { home.writeToken("new\r\ntoken"); },
         failure(CodexAuthError::unreadable)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        home_.writeToken("old");
        // A fresh waiter for each row, so waits don't carry over. It must be set before service()
        // runs, because the service takes waiter_ when it is built.
        waiter_ = std::make_shared<RecordingWaiter>();
        // row is captured by reference. It lives until the end of this iteration, which outlasts
        // the fetch.
        waiter_->onWait = [&](std::size_t) { row.changeDuringWait(home_); };

        const FetchOutcome outcome =
            asTheAppSeesIt(service({reply(401), reply(200, "{}")}).fetchUsage({}));

        EXPECT_EQ(describe(outcome), describe(row.expected));
        EXPECT_EQ(session_->requests().size(), 1U);
    }
}

TEST(CodexUsageErrorTest, Messages) {
    // Each usage error must give the same text whether asked of the error itself or of a
    // FetchError holding it. A cancelled fetch has no message, which describe shows as
    // "cancelled".
    const std::vector<std::pair<CodexUsageError, std::string_view>> cases = {
        {CodexUsageError::invalidResponse, "Codex returned an unexpected response."},
        {CodexUsageError::unauthorized,
         "Codex authentication was rejected. Sign in to Codex again."},
        {CodexUsageError::rateLimited, "Codex is temporarily rate-limiting refreshes."},
        {CodexUsageError::serverError, "Codex usage is temporarily unavailable."},
        {CodexUsageError::invalidData, "Codex returned usage data in an unsupported format."},
        {CodexUsageError::networkUnavailable,
         "Codex could not be reached. The latest usage is still shown."},
    };
    for (const auto& [error, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(message(error), text);
        EXPECT_EQ(userMessage(FetchError{error}), text);
    }
    EXPECT_EQ(userMessage(FetchError{FetchCancelled{}}), std::nullopt);
}

TEST(CodexUsageServiceEndpointTest, AppendsTheUsagePathToTheOrigin) {
    // The usage path is appended to the origin as given, port included.
    EXPECT_EQ(CodexUsageService::endpointFor("https://chatgpt.com"),
              "https://chatgpt.com/backend-api/wham/usage");
    EXPECT_EQ(CodexUsageService::endpointFor("https://127.0.0.1:8443"),
              "https://127.0.0.1:8443/backend-api/wham/usage");
}

}  // namespace
}  // namespace tallyfin
