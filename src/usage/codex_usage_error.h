/*
 * Lists the ways a usage fetch can fail and gives each a user-facing message. The strings carry
 * the "Message" context marker and are returned as written.
 */
#pragma once

#include <string_view>

#include "platform/base/translatable_text.h"

namespace tallyfin {

enum class CodexUsageError {
    invalidResponse,
    unauthorized,
    rateLimited,
    serverError,
    invalidData,
    networkUnavailable,
};

[[nodiscard]] constexpr std::string_view message(CodexUsageError error) {
    switch (error) {
        case CodexUsageError::invalidResponse:
            return TALLYFIN_TRANSLATE_NOOP("Message", "Codex returned an unexpected response.");
        case CodexUsageError::unauthorized:
            return TALLYFIN_TRANSLATE_NOOP(
                "Message", "Codex authentication was rejected. Sign in to Codex again.");
        case CodexUsageError::rateLimited:
            return TALLYFIN_TRANSLATE_NOOP("Message",
                                           "Codex is temporarily rate-limiting refreshes.");
        case CodexUsageError::serverError:
            return TALLYFIN_TRANSLATE_NOOP("Message", "Codex usage is temporarily unavailable.");
        case CodexUsageError::invalidData:
            return TALLYFIN_TRANSLATE_NOOP("Message",
                                           "Codex returned usage data in an unsupported format.");
        case CodexUsageError::networkUnavailable:
            return TALLYFIN_TRANSLATE_NOOP(
                "Message", "Codex could not be reached. The latest usage is still shown.");
    }
    // Reached only for a value outside the listed cases, such as one cast from an integer; it then
    // yields an empty view.
    return {};
}

}  // namespace tallyfin
