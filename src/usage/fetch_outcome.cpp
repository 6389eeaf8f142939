/*
 * Turns what the helper passed on into the app's outcome: a reply body is decoded here, a failure
 * passes through unchanged, and a body that does not decode becomes invalidData.
 */
#include "usage/fetch_outcome.h"

#include <utility>

#include "usage/codex_usage_decoding.h"

namespace tallyfin {

FetchOutcome decodeReplyBody(std::string_view body) {
    if (auto usage = decodeCodexUsage(body)) {
        return std::move(*usage);
    }
    return FetchError{CodexUsageError::invalidData};
}

FetchOutcome decodeFetchResult(FetchResult result) {
    if (auto* error = std::get_if<FetchError>(&result)) {
        return std::move(*error);
    }
    return decodeReplyBody(std::get<UsageReply>(result).body);
}

}  // namespace tallyfin
