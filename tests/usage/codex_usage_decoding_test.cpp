#include "usage/codex_usage_decoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyfin {
namespace {

struct DecodingCase {
    const char* name;
    std::string body;
    std::optional<CodexUsage> expected;
};

const CodexUsage kFullRecord{
    .rateLimit =
        RateLimit{
            .allowed = true,
            .limitReached = false,
            .primaryWindow = UsageWindow{.usedPercent = 27.5,
                                         .limitWindowSeconds = 18000,
                                         .resetAfterSeconds = 9000,
                                         .resetAt = 1700009000.25},
            .secondaryWindow = UsageWindow{.usedPercent = 44,
                                           .limitWindowSeconds = 604800,
                                           .resetAfterSeconds = 302400,
                                           .resetAt = 1700302400},
        },
    .credits = Credits{.hasCredits = true,
                       .unlimited = false,
                       .overageLimitReached = false,
                       .balance = "12.50"},
};

const std::string kFullDocument = R"({
    "rate_limit": {
        "allowed": true,
        "limit_reached": false,
        "primary_window": {"used_percent": 27.5, "limit_window_seconds": 18000,
                           "reset_after_seconds": 9000, "reset_at": 1700009000.25},
        "secondary_window": {"used_percent": 44, "limit_window_seconds": 604800,
                             "reset_after_seconds": 302400, "reset_at": 1700302400}
    },
    "credits": {"has_credits": true, "unlimited": false, "overage_limit_reached": false,
                "balance": "12.50"}
})";

std::vector<DecodingCase> decodingCases() {
    return {
        {"every field present", kFullDocument, kFullRecord},
        {"empty object", "{}", CodexUsage{}},
        {"surrounding white space", " \n\t{}\r\n ", CodexUsage{}},
        {"top-level nulls", R"({"rate_limit": null, "credits": null})", CodexUsage{}},
        {"nulls inside",
         R"({"rate_limit": {"allowed": null, "limit_reached": null, "primary_window": null,
              "secondary_window": null},
             "credits": {"has_credits": null, "unlimited": null, "overage_limit_reached": null,
              "balance": null}})",
         CodexUsage{.rateLimit = RateLimit{}, .credits = Credits{}}},
        {"null window fields",
         R"({"rate_limit": {"primary_window": {"used_percent": null, "limit_window_seconds": null,
              "reset_after_seconds": null, "reset_at": null}}})",
         CodexUsage{.rateLimit = RateLimit{.primaryWindow = UsageWindow{}}}},
        {"null primary window beside a secondary one",
         R"({"rate_limit": {"primary_window": null, "secondary_window": {"used_percent": 3}}})",
         CodexUsage{.rateLimit = RateLimit{.secondaryWindow = UsageWindow{.usedPercent = 3}}}},
        {"empty nested objects",
         R"({"rate_limit": {"primary_window": {}, "secondary_window": {}}, "credits": {}})",
         CodexUsage{.rateLimit =
                        RateLimit{.primaryWindow = UsageWindow{}, .secondaryWindow = UsageWindow{}},
                    .credits = Credits{}}},
        {"unknown keys at every level",
         R"({"plan": "pro", "rate_limit": {"note": [1, 2], "allowed": false,
              "primary_window": {"used_percent": 1, "extra": {"deep": null}}},
             "credits": {"currency": "USD", "balance": "0"}, "zzz": null})",
         CodexUsage{.rateLimit =
                        RateLimit{.allowed = false, .primaryWindow = UsageWindow{.usedPercent = 1}},
                    .credits = Credits{.balance = "0"}}},
        {"keys in other spellings are unknown",
         R"({"rateLimit": {"allowed": 1}, "Credits": 5, "RATE_LIMIT": []})", CodexUsage{}},
        {"a repeated key keeps its last value",
         R"({"credits": {"balance": "1"}, "credits": {"balance": "2", "balance": "3"}})",
         CodexUsage{.credits = Credits{.balance = "3"}}},
        {"a repeated key whose last value is of the wrong type",
         R"({"credits": {"balance": "1"}, "credits": []})", std::nullopt},
        {"number forms",
         R"({"rate_limit": {"primary_window": {"used_percent": 5, "limit_window_seconds": 1.8e4,
              "reset_after_seconds": -1E-2, "reset_at": 18446744073709551615}}})",
         CodexUsage{.rateLimit = RateLimit{.primaryWindow =
                                               UsageWindow{.usedPercent = 5.0,
                                                           .limitWindowSeconds = 18000.0,
                                                           .resetAfterSeconds = -0.01,
                                                           .resetAt = 18446744073709551615.0}}}},
        {"negative integer", R"({"rate_limit": {"secondary_window": {"used_percent": -7}}})",
         CodexUsage{.rateLimit = RateLimit{.secondaryWindow = UsageWindow{.usedPercent = -7.0}}}},
        {"balance kept as written", R"({"credits": {"balance": " 1.50e3 \u00e9"}})",
         CodexUsage{.credits = Credits{.balance = " 1.50e3 \u00e9"}}},
        {"used percent as a string",
         R"({"rate_limit": {"allowed": true, "primary_window": {"used_percent": "30"}},
             "credits": {"balance": "1"}})",
         std::nullopt},
        {"balance as a number", R"({"credits": {"has_credits": true, "balance": 12}})",
         std::nullopt},
        {"allowed as 1", R"({"rate_limit": {"allowed": 1}})", std::nullopt},
        {"boolean as a string", R"({"credits": {"unlimited": "false"}})", std::nullopt},
        {"array in place of a window", R"({"rate_limit": {"primary_window": []}})", std::nullopt},
        {"array in place of the rate limit", R"({"rate_limit": [{}]})", std::nullopt},
        {"string in place of credits", R"({"credits": "none"})", std::nullopt},
        {"object in place of a number", R"({"rate_limit": {"secondary_window": {"reset_at": {}}}})",
         std::nullopt},
        {"array in place of a boolean", R"({"rate_limit": {"limit_reached": [true]}})",
         std::nullopt},
        {"last window field wrong",
         R"({"rate_limit": {"primary_window": {"used_percent": 1},
              "secondary_window": {"used_percent": 2, "reset_at": true}}})",
         std::nullopt},
        {"number beyond the range of double",
         R"({"rate_limit": {"primary_window": {"reset_at": 1e400}}})", std::nullopt},
        {"top level an array", "[]", std::nullopt},
        {"top level null", "null", std::nullopt},
        {"top level a number", "42", std::nullopt},
        {"top level a string", R"("{}")", std::nullopt},
        {"empty body", "", std::nullopt},
        {"only white space", " \n ", std::nullopt},
        {"not JSON", "<html>Bad gateway</html>", std::nullopt},
        {"truncated", R"({"rate_limit": {"allowed": tr)", std::nullopt},
        {"trailing text", "{} x", std::nullopt},
        {"two documents", "{}{}", std::nullopt},
        {"comment", "/* usage */ {}", std::nullopt},
        {"invalid UTF-8 in a string", "{\"credits\": {\"balance\": \"\xff\xfe\"}}", std::nullopt},
        {"NUL byte after the document", std::string("{}\0{\"credits\": 1}", 17), std::nullopt},
        {"NUL byte inside a string", std::string("{\"credits\": {\"balance\": \"1\0\"}}", 30),
         std::nullopt},
    };
}

TEST(CodexUsageDecodingTest, DecodesWholeDocumentsOrNothing) {
    for (const DecodingCase& row : decodingCases()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(decodeCodexUsage(row.body), row.expected);
    }
}

std::string repeated(std::string_view text, std::size_t times) {
    std::string result;
    result.reserve(text.size() * times);
    for (std::size_t time = 0; time < times; ++time) {
        result += text;
    }
    return result;
}

// `levels` objects, each the value of an unknown key of the one around it: the outermost is the
// document itself, so every level but the first is ignored and the record comes out empty.
std::string nestedUnderUnknownKeys(std::size_t levels, std::string_view innermost = "{}") {
    std::string document = repeated(R"({"extra": )", levels - 1);
    document += innermost;
    document.append(levels - 1, '}');
    return document;
}

TEST(CodexUsageDecodingTest, RefusesNestingDeeperThanSixtyFourLevels) {
    const std::vector<DecodingCase> cases = {
        {"64 levels of objects", nestedUnderUnknownKeys(64), CodexUsage{}},
        {"65 levels of objects", nestedUnderUnknownKeys(65), std::nullopt},
        {"63 objects around an array", nestedUnderUnknownKeys(64, "[]"), CodexUsage{}},
        {"63 objects around two arrays", nestedUnderUnknownKeys(64, "[[]]"), std::nullopt},
        {"4 MiB of opening brackets", std::string(4 * 1024 * 1024, '['), std::nullopt},
        {"4 MiB of objects opened under keys", repeated(R"({"a":)", 4 * 1024 * 1024 / 5),
         std::nullopt},
    };
    for (const DecodingCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(decodeCodexUsage(row.body), row.expected);
    }
}

TEST(CodexUsageDecodingTest, ReadsAroundLargePartsItIgnores) {
    const std::string wide = "[" + repeated("[],", 1024 * 1024) + "[]]";
    const std::vector<DecodingCase> cases = {
        {"4 MiB of arrays under an unknown key",
         R"({"models": )" + wide + R"(, "credits": {"balance": "1"}})",
         CodexUsage{.credits = Credits{.balance = "1"}}},
        {"4 MiB of arrays in place of a window",
         R"({"rate_limit": {"primary_window": )" + wide + "}}", std::nullopt},
        {"4 MiB of arrays in place of the balance", R"({"credits": {"balance": )" + wide + "}}",
         std::nullopt},
        {"4 MiB of arrays, one of them unclosed",
         R"({"models": )" + wide.substr(0, wide.size() - 1) + R"(, "credits": {}})", std::nullopt},
    };
    for (const DecodingCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(decodeCodexUsage(row.body), row.expected);
    }
}

struct EqualityCase {
    const char* name;
    CodexUsage left;
    CodexUsage right;
    bool equal;
};

TEST(CodexUsageDecodingTest, RecordsCompareFieldByField) {
    const std::vector<EqualityCase> cases = {
        {"two empty records", CodexUsage{}, CodexUsage{}, true},
        {"absent against empty", CodexUsage{}, CodexUsage{.credits = Credits{}}, false},
        {"absent against present field", CodexUsage{.credits = Credits{}},
         CodexUsage{.credits = Credits{.unlimited = false}}, false},
        {"balance compares characters", CodexUsage{.credits = Credits{.balance = "1.0"}},
         CodexUsage{.credits = Credits{.balance = "1"}}, false},
        {"numbers compare by value",
         *decodeCodexUsage(R"({"rate_limit": {"primary_window": {"used_percent": 5}}})"),
         *decodeCodexUsage(R"({"rate_limit": {"primary_window": {"used_percent": 0.5e1}}})"), true},
        {"nested window differs",
         CodexUsage{.rateLimit = RateLimit{.secondaryWindow = UsageWindow{.resetAt = 1}}},
         CodexUsage{.rateLimit = RateLimit{.secondaryWindow = UsageWindow{.resetAt = 2}}}, false},
        {"windows are not interchangeable",
         CodexUsage{.rateLimit = RateLimit{.primaryWindow = UsageWindow{}}},
         CodexUsage{.rateLimit = RateLimit{.secondaryWindow = UsageWindow{}}}, false},
        {"full record against itself", kFullRecord, *decodeCodexUsage(kFullDocument), true},
    };
    for (const EqualityCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.left == row.right, row.equal);
        EXPECT_EQ(row.left != row.right, !row.equal);
        EXPECT_EQ(row.right == row.left, row.equal);
    }
}

}  // namespace
}  // namespace tallyfin
