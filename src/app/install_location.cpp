/*
 * Locates install files relative to the running executable, which is read from /proc.
 */
#include "app/install_location.h"

#include <system_error>

namespace tallyfin {

std::filesystem::path installedBeside(const std::filesystem::path& appExecutable,
                                      std::string_view relative) {
    // A relative executable path yields an empty result instead of resolving against the working
    // directory.
    if (!appExecutable.is_absolute()) {
        return {};
    }
    return (appExecutable.parent_path() / relative).lexically_normal();
}

std::filesystem::path runningExecutable() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // On a read error, an empty path is returned instead of any partial one.
    return error ? std::filesystem::path() : executable;
}

}  // namespace tallyfin
