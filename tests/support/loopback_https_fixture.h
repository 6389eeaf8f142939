#pragma once

#include <gtest/gtest.h>

#include <string>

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

    TemporaryFolder folder_;
    TestCertificates trusted_ = testCertificates(TestAuthority::trusted);
    TestCertificates untrusted_ = testCertificates(TestAuthority::unknown);
    ScriptedHttpsServer server_{trusted_.server};
};

}  // namespace tallyfin
