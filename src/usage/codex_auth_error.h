/*
 * Lists the ways reading Codex's credentials can fail, and maps each to a user-facing message
 * marked for translation.
 */
#pragma once

#include <string_view>

#include "platform/base/translatable_text.h"

namespace tallyfin {

enum class CodexAuthError {
    notFound,
    unreadable,
    missingAccessToken,
};

[[nodiscard]] constexpr std::string_view message(CodexAuthError error) {
    switch (error) {
        case CodexAuthError::notFound:
            return TALLYFIN_TRANSLATE_NOOP(
                "Message", "Codex authentication not found. Sign in to Codex first.");
        case CodexAuthError::unreadable:
            return TALLYFIN_TRANSLATE_NOOP("Message", "Codex authentication could not be read.");
        case CodexAuthError::missingAccessToken:
            return TALLYFIN_TRANSLATE_NOOP(
                "Message", "Codex authentication is incomplete. Sign in to Codex again.");
    }
    // Reached only for a value outside the three enumerators, such as a cast integer; gives an
    // empty view.
    return {};
}

}  // namespace tallyfin
