/*
 * Tests option parsing through a small helper. It covers a full set of options, leaving out the
 * optional ones, and the exact message for each kind of bad input.
 */
#include "server_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallyfin {
namespace {

// The vector converts to the span that parseUsageServerOptions takes, so each test can pass a
// braced list.
std::variant<UsageServerOptions, std::string> parse(
    const std::vector<std::string_view>& arguments) {
    return parseUsageServerOptions(arguments);
}

TEST(UsageServerOptionsTest, ReadsEveryOption) {
    // Every option is given once, in an order unlike the usage text, and each must land in its own
    // field.
    const auto parsed = parse({"--cert", "c.pem", "--key", "k.pem", "--port", "8443", "--port-file",
                               "port", "--reply-file", "reply", "--log", "requests.log"});
    ASSERT_TRUE(std::holds_alternative<UsageServerOptions>(parsed));
    const auto& options = std::get<UsageServerOptions>(parsed);
    EXPECT_EQ(options.certificate, "c.pem");
    EXPECT_EQ(options.privateKey, "k.pem");
    EXPECT_EQ(options.replyFile, "reply");
    EXPECT_EQ(options.port, 8443);
    EXPECT_EQ(options.portFile, "port");
    EXPECT_EQ(options.log, "requests.log");
}

TEST(UsageServerOptionsTest, PortAndFilesAreOptional) {
    // Only the required options are given. The port stays 0, and the port file and log stay empty.
    const auto parsed = parse({"--reply-file", "reply", "--key", "k.pem", "--cert", "c.pem"});
    ASSERT_TRUE(std::holds_alternative<UsageServerOptions>(parsed));
    const auto& options = std::get<UsageServerOptions>(parsed);
    EXPECT_EQ(options.port, 0);
    EXPECT_FALSE(options.portFile.has_value());
    EXPECT_FALSE(options.log.has_value());
}

TEST(UsageServerOptionsTest, RejectsWhatItCannotUse) {
    struct Row {
        std::vector<std::string_view> arguments;
        std::string problem;
    };
    // The rows are: no arguments, a required option missing, a name with no value, an unknown
    // name, and ports that are too large, negative or followed by text. "--port" is checked inside
    // the loop, so its message comes before the missing-options message.
    const std::vector<Row> rows = {
        {{}, "--cert, --key and --reply-file are required"},
        {{"--cert", "c", "--key", "k"}, "--cert, --key and --reply-file are required"},
        {{"--cert"}, "--cert needs a value"},
        {{"--verbose", "1"}, "unknown option '--verbose'"},
        {{"--port", "65536"}, "--port takes a number from 0 to 65535, not '65536'"},
        {{"--port", "-1"}, "--port takes a number from 0 to 65535, not '-1'"},
        {{"--port", "80x"}, "--port takes a number from 0 to 65535, not '80x'"},
    };
    for (const auto& row : rows) {
        // Labels any failure with the expected message of its row.
        SCOPED_TRACE(row.problem);
        const auto parsed = parse(row.arguments);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        EXPECT_EQ(std::get<std::string>(parsed), row.problem);
    }
}

}  // namespace
}  // namespace tallyfin
