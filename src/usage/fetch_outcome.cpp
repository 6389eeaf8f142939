#include "usage/fetch_outcome.h"

#include <utility>

#include "usage/codex_usage_decoding.h"

namespace tallyfin {

FetchOutcome decodeFetchResult(FetchResult result) {
    if (auto* error = std::get_if<FetchError>(&result)) {
        return std::move(*error);
    }
    if (auto usage = decodeCodexUsage(std::get<UsageReply>(result).body)) {
        return std::move(*usage);
    }
    return FetchError{CodexUsageError::invalidData};
}

}  // namespace tallyfin
