/*
 * Checks how the usage origin gets its port: originWithPort adds ":port" only for the texts these
 * rows accept, and usageOriginOf reads the environment only when the build settings name a
 * variable.
 */
#include "fetch/usage_origin.h"

#include <gtest/gtest.h>

#include <string>

#include "environment_override.h"

namespace tallyfin {
namespace {

// Unset, empty, zero, too large, signed, space-led or trailing-text values all leave the origin
// bare; "1" and "65535" are the ends of the accepted range.
TEST(UsageOriginTest, AddsOnlyAWholePortNumber) {
    const struct {
        const char* port;
        std::string origin;
    } rows[] = {
        {nullptr, "https://127.0.0.1"}, {"47823", "https://127.0.0.1:47823"},
        {"1", "https://127.0.0.1:1"},   {"65535", "https://127.0.0.1:65535"},
        {"", "https://127.0.0.1"},      {"0", "https://127.0.0.1"},
        {"65536", "https://127.0.0.1"}, {"123456", "https://127.0.0.1"},
        {"-1", "https://127.0.0.1"},    {"80x", "https://127.0.0.1"},
        {" 80", "https://127.0.0.1"},   {"80/evil", "https://127.0.0.1"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(originWithPort("https://127.0.0.1", row.port), row.origin)
            << (row.port == nullptr ? "unset" : row.port);
    }
}

TEST(UsageOriginTest, OnlyABuildThatNamesAVariableReadsIt) {
    EnvironmentOverride environment;
    environment.set("TALLYFIN_LOOPBACK_PORT", "40001");

    BuildSettings real;
    real.usageOrigin = "https://chatgpt.com";
    BuildSettings loopback;
    loopback.usageOrigin = "https://127.0.0.1";
    loopback.usagePortVariable = "TALLYFIN_LOOPBACK_PORT";

    // The real build keeps its origin although TALLYFIN_LOOPBACK_PORT is set, because it names no
    // usagePortVariable.
    EXPECT_EQ(usageOriginOf(real), "https://chatgpt.com");
    EXPECT_EQ(usageOriginOf(loopback), "https://127.0.0.1:40001");
}

}  // namespace
}  // namespace tallyfin
