#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_https_server.h"

namespace tallyfin {

// The server received exactly one request: the usage GET with Host, Accept and the bearer token,
// in that order and nothing else.
inline void expectOneUsageRequest(const ScriptedHttpsServer& server, const std::string& token) {
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].requestLine, "GET /backend-api/wham/usage HTTP/1.1");
    EXPECT_EQ(
        received[0].headerLines,
        (std::vector<std::string>{"Host: 127.0.0.1:" + std::to_string(server.port()),
                                  "Accept: application/json", "Authorization: Bearer " + token}));
}

}  // namespace tallyfin
