/*
 * Table tests for reply files: placeholder expansion around a fixed now, the split between status
 * line and body, and refusal of contents whose first line is not a status from 100 to 999.
 */
#include "reply_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallyfin {
namespace {

// A fixed time keeps the expected strings exact; for example, {{now+7200}} gives 1765927200.
constexpr std::int64_t now = 1'765'920'000;

TEST(ReplyFileTest, ExpandsTimePlaceholders) {
    struct Row {
        std::string text;
        std::string expanded;
    };
    // The third row shows that anything other than {{now}}, {{now+N}} or {{now-N}} is left exactly
    // as written.
    const std::vector<Row> rows = {
        {R"({"reset_at": {{now+7200}}})", R"({"reset_at": 1765927200})"},
        {"{{now}} {{now-60}} {{now+0}}", "1765920000 1765919940 1765920000"},
        {"{{now*2}} {{later}} {now+1}", "{{now*2}} {{later}} {now+1}"},
        {"no placeholders", "no placeholders"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(expandTimePlaceholders(row.text, now), row.expanded);
    }
}

TEST(ReplyFileTest, FirstLineIsTheStatusAndTheRestTheBody) {
    struct Row {
        std::string contents;
        long status;
        std::string body;
    };
    // Covers a trailing newline kept in the body, a CRLF status line, a file with no newline, and
    // a file with only a status line. The last two both give an empty body.
    const std::vector<Row> rows = {
        {"200\n{\"a\": {{now+1}}}\n", 200, "{\"a\": 1765920001}\n"},
        {"503\r\nbusy", 503, "busy"},
        {"204", 204, ""},
        {"401\n", 401, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.contents);
        const auto reply = parseReplyFile(row.contents, now);
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->status, row.status);
        EXPECT_EQ(reply->body, row.body);
    }
}

TEST(ReplyFileTest, RefusesAFileWithoutAStatusLine) {
    // Refuses empty text, a non-numeric first line, four-digit and two-digit codes, and a status
    // followed by a reason phrase.
    for (const std::string contents : {"", "{}\n", "OK\n{}", "2000\n", "99\n", "200 OK\n{}"}) {
        SCOPED_TRACE(contents);
        EXPECT_FALSE(parseReplyFile(contents, now).has_value());
    }
}

}  // namespace
}  // namespace tallyfin
