/*
 * Gives a test its own home folder on a temporary folder and writes or removes the Codex
 * credential file .codex/auth.json under it. writeToken stores the token at tokens.access_token.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>

#include "temporary_folder.h"

namespace tallyfin {

// A home folder whose Codex credential file the test writes.
class CodexHome {
public:
    [[nodiscard]] const std::filesystem::path& path() const { return folder_.path(); }
    [[nodiscard]] std::filesystem::path authFile() const { return path() / ".codex" / "auth.json"; }

    void writeToken(std::string_view token) const {
        const nlohmann::json document = {{"tokens", {{"access_token", token}}}};
        // Needed on the first write, when .codex does not exist yet.
        std::filesystem::create_directories(authFile().parent_path());
        // trunc replaces any token written before.
        std::ofstream(authFile(), std::ios::binary | std::ios::trunc) << document.dump();
    }

    void removeAuthFile() const { std::filesystem::remove(authFile()); }

private:
    TemporaryFolder folder_;
};

}  // namespace tallyfin
