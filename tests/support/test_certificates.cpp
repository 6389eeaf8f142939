/*
 * Maps a folder to the fixed names of its CA bundle, server certificate and key; the test
 * authorities sit in subfolders of TALLYFIN_TEST_CERTIFICATES.
 */
#include "test_certificates.h"

namespace tallyfin {

TestCertificates certificatesIn(const std::filesystem::path& folder) {
    return TestCertificates{
        .caBundle = folder / "ca.pem",
        .server = {.certificate = folder / "server.pem", .privateKey = folder / "server.key"}};
}

TestCertificates testCertificates(TestAuthority authority) {
    const std::filesystem::path made = TALLYFIN_TEST_CERTIFICATES;
    // Any authority other than trusted maps to the unknown subfolder.
    return certificatesIn(made / (authority == TestAuthority::trusted ? "trusted" : "unknown"));
}

}  // namespace tallyfin
