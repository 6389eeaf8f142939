#pragma once

#include <string>

#include "platform/base/http_session.h"
#include "usage/fetch_outcome.h"
#include "usage/fetch_report.h"

namespace tallyfin {

// What the app makes of a fetch: the fetch helper's report of its result, read back and decoded
// as the app does.
inline FetchOutcome asTheAppSeesIt(const FetchResult& result) {
    return readFetchReport(encodeFetchReport(result));
}

// The Authorization value a request carried, or "" without one.
inline std::string authorizationOf(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
        if (name == "Authorization") {
            return value;
        }
    }
    return {};
}

}  // namespace tallyfin
