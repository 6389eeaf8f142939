#include "usage/codex_auth_service.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "platform/base/unique_fd.h"
#include "platform/system/user_home_directory.h"
#include "usage/codex_auth_decoding.h"
#include "usage/secret_wipe.h"

namespace tallyfin {
namespace {

// Far beyond any real credential file; a larger one is not read, so that a runaway file cannot
// exhaust memory.
constexpr std::size_t kMaximumFileSize = std::size_t{1} << 20;

// Reads a regular file of at most kMaximumFileSize bytes into `contents`. Non-blocking, so that
// a FIFO or device swapped in for the file cannot stall the fetch; those are refused anyway.
bool readRegularFile(const std::filesystem::path& path, std::string& contents) {
    const UniqueFd file{open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    if (file.get() < 0) {
        return false;
    }
    struct stat status {};
    if (fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0 ||
        static_cast<std::size_t>(status.st_size) > kMaximumFileSize) {
        return false;
    }
    // One byte more than the size told, so that a file still being written is noticed instead of
    // cut short; the buffer never grows, since a reallocation would leave a copy unwiped.
    contents.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t filled = 0;
    while (filled < contents.size()) {
        const ssize_t count = read(file.get(), contents.data() + filled, contents.size() - filled);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return false;
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    if (filled == contents.size()) {
        return false;
    }
    contents.resize(filled);
    return true;
}

}  // namespace

CodexAuthService::CodexAuthService(std::filesystem::path homeDirectory)
    : homeDirectory_(std::move(homeDirectory)) {}

CodexAuthService CodexAuthService::forCurrentUser() {
    return CodexAuthService{currentUserHomeDirectory()};
}

std::variant<AccessToken, CodexAuthError> CodexAuthService::readAccessToken() const {
    if (homeDirectory_.empty()) {
        return CodexAuthError::notFound;
    }
    const std::filesystem::path path = homeDirectory_ / ".codex" / "auth.json";

    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return CodexAuthError::notFound;
    }
    if (error) {
        return CodexAuthError::unreadable;
    }

    try {
        std::string contents;
        const SecretWipeGuard wiped{contents};
        if (!readRegularFile(path, contents)) {
            return CodexAuthError::unreadable;
        }
        return decodeAccessToken(contents);
    } catch (...) {
        return CodexAuthError::unreadable;
    }
}

}  // namespace tallyfin
