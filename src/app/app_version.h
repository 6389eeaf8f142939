#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tallyfin {

// The version text of the About and splash cards. Nothing is cached: every call looks again.
class AppVersion {
public:
    AppVersion() = delete;

    // `recorded` (the build's recorded short version), else the nearest git tag around the
    // working directory, else "0.0.0". Blocks while git runs.
    [[nodiscard]] static std::string current(std::string_view recorded);

    // `recorded` is used as it stands unless it is empty or "0.0.0"; only then is git asked, in
    // `workingDirectory`.
    [[nodiscard]] static std::string resolve(std::string_view recorded,
                                             const std::filesystem::path& workingDirectory);

    // The version in what `git describe --tags --abbrev=0` printed: "v" and three dot-separated
    // numbers, around white space; none for anything else.
    [[nodiscard]] static std::optional<std::string> versionFromTag(std::string_view output);

private:
    [[nodiscard]] static std::optional<std::string> gitVersion(
        const std::filesystem::path& workingDirectory);
};

}  // namespace tallyfin
