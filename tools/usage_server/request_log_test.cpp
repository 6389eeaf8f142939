/*
 * Checks that redaction keeps header names and a Bearer scheme but drops the credential. Also
 * checks that a log entry is the request line, then the redacted headers, then a closing blank
 * line.
 */
#include "request_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallyfin {
namespace {

TEST(RequestLogTest, ReplacesOnlyTheCredential) {
    struct Row {
        std::string line;
        std::string logged;
    };
    // The rows show several behaviours. Spacing after the colon becomes one space, and extra
    // spacing after Bearer is not kept. A non-Bearer scheme is hidden along with its credential,
    // and a header whose name merely contains Authorization is untouched.
    const std::vector<Row> rows = {
        {"Authorization: Bearer eyJ.secret.sig", "Authorization: Bearer <token>"},
        {"authorization:Bearer  spaced ", "authorization: Bearer <token>"},
        {"AUTHORIZATION: bearer x", "AUTHORIZATION: bearer <token>"},
        {"Authorization: Basic dXNlcjpwYXNz", "Authorization: <token>"},
        {"Authorization: opaque", "Authorization: <token>"},
        {"Authorization:", "Authorization: <token>"},
        {"Accept: application/json", "Accept: application/json"},
        {"X-Authorization-Hint: Bearer visible", "X-Authorization-Hint: Bearer visible"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(redactedHeaderLine(row.line), row.logged);
    }
}

TEST(RequestLogTest, WritesTheRequestLineThenTheHeadersThenABlankLine) {
    const ReceivedRequest request{
        .requestLine = "GET /backend-api/wham/usage HTTP/1.1",
        .headerLines = {"Host: 127.0.0.1:8443", "Authorization: Bearer secret"}};
    // Only the Authorization value changes; the Host line is copied as received.
    EXPECT_EQ(requestLogEntry(request),
              "GET /backend-api/wham/usage HTTP/1.1\nHost: 127.0.0.1:8443\n"
              "Authorization: Bearer <token>\n\n");
}

}  // namespace
}  // namespace tallyfin
