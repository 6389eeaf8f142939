#pragma once

#include <filesystem>

namespace tallyfin {

struct ServerCertificate {
    std::filesystem::path certificate;  // PEM
    std::filesystem::path privateKey;   // PEM
};

// A certificate authority made for one test run, and a server certificate it signed for
// 127.0.0.1 and localhost.
struct TestCertificates {
    std::filesystem::path caBundle;  // the authority's certificate, PEM
    ServerCertificate server;
};

// Runs scripts/make-test-ca.sh into `folder`. Throws std::runtime_error when it fails.
[[nodiscard]] TestCertificates makeTestCertificates(const std::filesystem::path& folder);

}  // namespace tallyfin
