/*
 * Finds the current user's home folder: an absolute $HOME wins, otherwise the password database
 * entry for the real user id is read, and a failed lookup or a relative folder gives an empty
 * path.
 */
#include "platform/system/user_home_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace tallyfin {
namespace {

std::filesystem::path passwordDatabaseHome() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 4096);
    passwd entry{};
    passwd* found = nullptr;
    while (true) {
        const int error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
        // ERANGE means the buffer was too small; it doubles from the suggested size (or 4096) up
        // to 1 MiB, after which the error counts as failure.
        if (error == ERANGE && buffer.size() < (std::size_t{1} << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || found == nullptr || found->pw_dir == nullptr) {
            return {};
        }
        std::filesystem::path home{found->pw_dir};
        return home.is_absolute() ? home : std::filesystem::path{};
    }
}

}  // namespace

std::filesystem::path currentUserHomeDirectory() {
    if (const char* variable = std::getenv("HOME"); variable != nullptr) {
        std::filesystem::path home{variable};
        if (home.is_absolute()) {
            return home;
        }
    }
    return passwordDatabaseHome();
}

}  // namespace tallyfin
