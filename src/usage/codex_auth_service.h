#pragma once

#include <filesystem>
#include <variant>

#include "usage/access_token.h"
#include "usage/codex_auth_error.h"

namespace tallyfin {

// Reads the access token that Codex keeps in <home>/.codex/auth.json. Keeps nothing between
// calls: every call reads the file afresh.
class CodexAuthService {
public:
    explicit CodexAuthService(std::filesystem::path homeDirectory);

    // The current user's home folder: $HOME when it is an absolute path, else the password
    // database.
    static CodexAuthService forCurrentUser();

    [[nodiscard]] std::variant<AccessToken, CodexAuthError> readAccessToken() const;

private:
    std::filesystem::path homeDirectory_;
};

}  // namespace tallyfin
