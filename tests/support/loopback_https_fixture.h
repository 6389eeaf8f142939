#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_https_server.h"
#include "temporary_folder.h"
#include "test_certificates.h"

namespace tallyfin {

// A scripted loopback HTTPS server whose certificate the client trusts through `caBundle()`,
// and a second authority the client does not know.
class LoopbackHttpsFixture : public ::testing::Test {
protected:
    [[nodiscard]] std::string caBundle() const { return trusted_.caBundle.string(); }
    [[nodiscard]] std::string usageUrl() const {
        return server_.origin() + "/backend-api/wham/usage";
    }

    // The server received exactly one request: the usage GET with Host, Accept and the bearer
    // token, in that order and nothing else.
    void expectOneUsageRequestWithToken(const std::string& token) const {
        const auto received = server_.received();
        ASSERT_EQ(received.size(), 1U);
        EXPECT_EQ(received[0].requestLine, "GET /backend-api/wham/usage HTTP/1.1");
        EXPECT_EQ(received[0].headerLines,
                  (std::vector<std::string>{"Host: 127.0.0.1:" + std::to_string(server_.port()),
                                            "Accept: application/json",
                                            "Authorization: Bearer " + token}));
    }

    TemporaryFolder folder_;
    TestCertificates trusted_ = testCertificates(TestAuthority::trusted);
    TestCertificates untrusted_ = testCertificates(TestAuthority::unknown);
    ScriptedHttpsServer server_{trusted_.server};
};

}  // namespace tallyfin
