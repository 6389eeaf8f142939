#pragma once

#include <string_view>

namespace tallyfin {

enum class CodexAuthError {
    notFound,
    unreadable,
    missingAccessToken,
};

[[nodiscard]] constexpr std::string_view message(CodexAuthError error) {
    switch (error) {
        case CodexAuthError::notFound:
            return "Codex authentication not found. Sign in to Codex first.";
        case CodexAuthError::unreadable:
            return "Codex authentication could not be read.";
        case CodexAuthError::missingAccessToken:
            return "Codex authentication is incomplete. Sign in to Codex again.";
    }
    return {};
}

}  // namespace tallyfin
