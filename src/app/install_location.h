#pragma once

#include <filesystem>
#include <string_view>

namespace tallyfin {

// A file or folder of the app's install, such as its fetch helper or its catalogues:
// `relative` (a build-time setting such as "../libexec/tallyfin/tallyfin-fetch") taken from the
// folder of `appExecutable`. The build tree lays them out as an install does, so one rule serves
// both, and PATH is never searched. Empty when the executable is unknown.
[[nodiscard]] std::filesystem::path installedBeside(const std::filesystem::path& appExecutable,
                                                    std::string_view relative);

// This process's executable as the kernel names it (/proc/self/exe), the file Qt's
// applicationFilePath() gives once there is an application; empty when it cannot be read.
[[nodiscard]] std::filesystem::path runningExecutable();

}  // namespace tallyfin
