#pragma once

#include <filesystem>
#include <string_view>

namespace tallyfin {

// The fetch helper of the app whose executable is `appExecutable`: `relative` (a build-time
// setting such as "../libexec/tallyfin/tallyfin-fetch") taken from the executable's folder. The
// build tree lays the two out as an install does, so one rule serves both, and PATH is never
// searched. Empty when the executable is unknown.
[[nodiscard]] std::filesystem::path fetchHelperBeside(const std::filesystem::path& appExecutable,
                                                      std::string_view relative);

// This process's executable as the kernel names it (/proc/self/exe), the file Qt's
// applicationFilePath() gives once there is an application; empty when it cannot be read.
[[nodiscard]] std::filesystem::path runningExecutable();

}  // namespace tallyfin
