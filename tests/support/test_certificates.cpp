#include "test_certificates.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <string>

extern char** environ;

namespace tallyfin {

TestCertificates makeTestCertificates(const std::filesystem::path& folder) {
    std::string shell = "bash";
    std::string script = TALLYFIN_MAKE_TEST_CA_SCRIPT;
    std::string outdir = folder.string();
    std::array<char*, 4> arguments{shell.data(), script.data(), outdir.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, shell.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("could not start " + script);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            throw std::runtime_error("lost track of " + script);
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(script + " failed for " + outdir);
    }
    return TestCertificates{
        .caBundle = folder / "ca.pem",
        .server = {.certificate = folder / "server.pem", .privateKey = folder / "server.key"}};
}

}  // namespace tallyfin
