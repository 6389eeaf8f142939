/*
 * Checks the text report the fetch helper writes for the app: a versioned first line, then either
 * "usage" and the raw body, or "error" and the error's name. encodeFetchReport writes it, and
 * decodeFetchReport reads it back into a ReportedResult whose body is a view into the report.
 * decodeFetchResult turns that into the app's outcome, and readFetchReport does both steps.
 * Anything not exactly in the format reads as an unreadable report.
 */
#include "usage/fetch_report.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tallyfin {
namespace {

using namespace std::string_literals;

// The errors that the round-trip, pass-through and encoding tests below cover, one of each kind
// listed.
const std::vector<FetchError> everyError = {
    CodexAuthError::notFound,
    CodexAuthError::unreadable,
    CodexAuthError::missingAccessToken,
    CodexUsageError::invalidResponse,
    CodexUsageError::unauthorized,
    CodexUsageError::rateLimited,
    CodexUsageError::serverError,
    CodexUsageError::invalidData,
    CodexUsageError::networkUnavailable,
    FetchCancelled{},
    FetchHelperError::notStarted,
    FetchHelperError::crashed,
    FetchHelperError::noReport,
    FetchHelperError::unreadableReport,
    FetchHelperError::overdue,
};

// What a report read back holds, as a result of the helper's: the body copied out of the view.
FetchResult heldBy(const ReportedResult& reported) {
    // The body is a view into the encoded report, which only lives until the end of the caller's
    // full expression, so it is copied here.
    if (const auto* body = std::get_if<std::string_view>(&reported)) {
        return UsageReply{std::string(*body)};
    }
    return std::get<FetchError>(reported);
}

TEST(FetchReportTest, EveryResultReadsBackAsWritten) {
    // A body exactly maxReportedBodyBytes long must still read back, so the cap admits that size.
    std::vector<FetchResult> results = {
        UsageReply{"{}"},
        UsageReply{""},
        // A body is taken byte for byte to the end, whatever it looks like.
        UsageReply{"{\"a\":\n1}\n\nerror unauthorized\n"s + '\0' + "\xFF"},
        UsageReply{std::string(maxReportedBodyBytes, 'x')},
    };
    results.insert(results.end(), everyError.begin(), everyError.end());
    for (const FetchResult& result : results) {
        // Only the first 60 characters go to the trace, which keeps the long body's case readable.
        SCOPED_TRACE(encodeFetchReport(result).substr(0, 60));
        EXPECT_TRUE(heldBy(decodeFetchReport(encodeFetchReport(result))) == result);
    }
}

TEST(FetchReportTest, WritesTheVersionedFormExactly) {
    // In the exact form, the usage body follows its line break with nothing added. An error line
    // ends with a line break, and the name keeps the enum's spelling.
    EXPECT_EQ(encodeFetchReport(UsageReply{R"({"credits":{}})"}),
              "tallyfin-fetch 1\nusage\n{\"credits\":{}}");
    EXPECT_EQ(encodeFetchReport(FetchError{CodexUsageError::unauthorized}),
              "tallyfin-fetch 1\nerror unauthorized\n");
    EXPECT_EQ(encodeFetchReport(FetchError{CodexAuthError::notFound}),
              "tallyfin-fetch 1\nerror notFound\n");
}

TEST(FetchReportTest, AnythingButAReportOfThisVersionIsUnreadable) {
    const std::string head = "tallyfin-fetch 1\n";
    // Each case breaks one rule. The first line must match in case and version. Lines end in LF
    // only. "usage" must be followed by a line break. An error line needs one space, a known name
    // in its exact case, and exactly one closing line break. The whole report must fit within
    // maxFetchReportBytes.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"nothing", ""},
        {"only the first line", head},
        {"another version", "tallyfin-fetch 2\nusage\n{}"},
        {"a carriage return", "tallyfin-fetch 1\r\nusage\n{}"},
        {"another name", "Tallyfin-fetch 1\nusage\n{}"},
        {"something first", "\n" + head + "usage\n{}"},
        {"no line break after usage", head + "usage{}"},
        {"an unfinished error line", head + "error unauthorized"},
        {"more after the error line", head + "error unauthorized\n\n"},
        {"an unknown failure", head + "error teapot\n"},
        {"a failure in other letters", head + "error Unauthorized\n"},
        {"two spaces", head + "error  unauthorized\n"},
        {"neither usage nor error", head + "record\n{}"},
        {"a body over the cap", head + "usage\n" + std::string(maxFetchReportBytes, ' ')},
        {"an HTTP reply", "HTTP/1.1 200 OK\r\n\r\n{}"},
    };
    for (const auto& [name, report] : cases) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(decodeFetchReport(report) ==
                    ReportedResult{FetchError{FetchHelperError::unreadableReport}});
        EXPECT_TRUE(readFetchReport(report) ==
                    FetchOutcome{FetchError{FetchHelperError::unreadableReport}});
    }
}

TEST(FetchReportTest, TheAppDecodesTheBodyStrictly) {
    EXPECT_TRUE(decodeFetchResult(UsageReply{"{}"}) == FetchOutcome{CodexUsage{}});
    EXPECT_TRUE(readFetchReport(encodeFetchReport(UsageReply{"{}"})) == FetchOutcome{CodexUsage{}});
    // Bodies reach the app unparsed. Decoding there rejects anything that is not a JSON object, or
    // that has a member of the wrong type, as invalidData. Errors pass through unchanged.
    for (const std::string body : {"", "[]", "{", R"({"credits": 1})"}) {
        SCOPED_TRACE(body);
        EXPECT_TRUE(decodeFetchResult(UsageReply{body}) ==
                    FetchOutcome{FetchError{CodexUsageError::invalidData}});
        EXPECT_TRUE(readFetchReport(encodeFetchReport(UsageReply{body})) ==
                    FetchOutcome{FetchError{CodexUsageError::invalidData}});
    }
    for (const FetchError& error : everyError) {
        EXPECT_TRUE(decodeFetchResult(error) == FetchOutcome{error});
        EXPECT_TRUE(readFetchReport(encodeFetchReport(error)) == FetchOutcome{error});
    }
}

// A helper that never ran or ended by itself without a word points at the install; one that
// wrote something else or ran out of time has no message of its own.
TEST(FetchReportTest, AHelperThatGaveNoReportNamesABrokenInstallWhenItNeverReported) {
    constexpr std::string_view brokenInstall =
        "Tallyfin's fetch helper is missing or broken; reinstall Tallyfin.";
    const std::vector<std::pair<FetchHelperError, std::optional<std::string_view>>> cases = {
        {FetchHelperError::notStarted, brokenInstall},
        {FetchHelperError::crashed, brokenInstall},
        {FetchHelperError::noReport, brokenInstall},
        {FetchHelperError::unreadableReport, std::nullopt},
        {FetchHelperError::overdue, std::nullopt},
    };
    for (const auto& [error, expected] : cases) {
        SCOPED_TRACE(encodeFetchReport(FetchError{error}));
        EXPECT_EQ(userMessage(FetchError{error}), expected);
    }
}

}  // namespace
}  // namespace tallyfin
