#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "usage/codex_auth_error.h"
#include "usage/codex_usage.h"
#include "usage/codex_usage_error.h"

namespace tallyfin {

// The fetch was ended by its stop token; it carries no message of its own.
struct FetchCancelled {
    bool operator==(const FetchCancelled&) const = default;
};

using FetchError = std::variant<CodexAuthError, CodexUsageError, FetchCancelled>;

using FetchOutcome = std::variant<CodexUsage, FetchError>;

// The user-facing text of a failure, or none when the failure has none (a cancellation).
[[nodiscard]] inline std::optional<std::string_view> userMessage(const FetchError& error) {
    if (const auto* auth = std::get_if<CodexAuthError>(&error)) {
        return message(*auth);
    }
    if (const auto* usage = std::get_if<CodexUsageError>(&error)) {
        return message(*usage);
    }
    return std::nullopt;
}

}  // namespace tallyfin
