#pragma once

#include <filesystem>

namespace tallyfin {

struct ServerCertificate {
    std::filesystem::path certificate;  // PEM
    std::filesystem::path privateKey;   // PEM
};

// A certificate authority made for testing, and a server certificate it signed for 127.0.0.1
// and localhost.
struct TestCertificates {
    std::filesystem::path caBundle;  // the authority's certificate, PEM
    ServerCertificate server;
};

// The certificates scripts/make-test-ca.sh made in `folder`.
[[nodiscard]] TestCertificates certificatesIn(const std::filesystem::path& folder);

// The two authorities the build made for the tests: one whose bundle a test's client is given,
// and one it does not know.
enum class TestAuthority { trusted, unknown };
[[nodiscard]] TestCertificates testCertificates(TestAuthority authority);

}  // namespace tallyfin
