#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "usage/codex_auth_error.h"
#include "usage/codex_usage.h"
#include "usage/codex_usage_error.h"
#include "usage/fetch_helper_error.h"

namespace tallyfin {

// The fetch was ended by its stop token; it carries no message of its own.
struct FetchCancelled {
    bool operator==(const FetchCancelled&) const = default;
};

using FetchError = std::variant<CodexAuthError, CodexUsageError, FetchCancelled, FetchHelperError>;

using FetchOutcome = std::variant<CodexUsage, FetchError>;

// The body of a 2xx usage reply, as it came, before the app has decoded it.
struct UsageReply {
    std::string body;

    bool operator==(const UsageReply&) const = default;
};

// What a fetch ends with in the helper: the reply to decode, or the failure.
using FetchResult = std::variant<UsageReply, FetchError>;

// The user-facing text of a failure, or none when the failure has none (a cancellation, a
// helper that wrote something other than a report or was ended at the deadline).
[[nodiscard]] inline std::optional<std::string_view> userMessage(const FetchError& error) {
    if (const auto* auth = std::get_if<CodexAuthError>(&error)) {
        return message(*auth);
    }
    if (const auto* usage = std::get_if<CodexUsageError>(&error)) {
        return message(*usage);
    }
    if (const auto* helper = std::get_if<FetchHelperError>(&error)) {
        return message(*helper);
    }
    return std::nullopt;
}

// The app's reading of a reply body: decoded strictly into a record, or invalidData where it does
// not decode.
[[nodiscard]] FetchOutcome decodeReplyBody(std::string_view body);

// The app's reading of a fetch: the reply decoded as decodeReplyBody() does; a failure stays as
// it is.
[[nodiscard]] FetchOutcome decodeFetchResult(FetchResult result);

}  // namespace tallyfin
