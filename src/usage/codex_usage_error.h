#pragma once

#include <string_view>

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
            return "Codex returned an unexpected response.";
        case CodexUsageError::unauthorized:
            return "Codex authentication was rejected. Sign in to Codex again.";
        case CodexUsageError::rateLimited:
            return "Codex is temporarily rate-limiting refreshes.";
        case CodexUsageError::serverError:
            return "Codex usage is temporarily unavailable.";
        case CodexUsageError::invalidData:
            return "Codex returned usage data in an unsupported format.";
        case CodexUsageError::networkUnavailable:
            return "Codex could not be reached. The latest usage is still shown.";
    }
    return {};
}

}  // namespace tallyfin
