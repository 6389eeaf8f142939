#pragma once

#include <string>
#include <variant>

#include "platform/base/http_session.h"

namespace tallyfin {

// An HTTP result as one short line for expectations: "200 {}", "200 too large", "transport".
// A long body reads as its length, so that a failure does not print megabytes.
inline std::string describe(const HttpResult& result) {
    if (const auto* reply = std::get_if<HttpReply>(&result)) {
        if (reply->bodyTooLarge) {
            return std::to_string(reply->status) + " too large";
        }
        return std::to_string(reply->status) + " " +
               (reply->body.size() > 64 ? std::to_string(reply->body.size()) + " bytes"
                                        : reply->body);
    }
    switch (std::get<HttpFailure>(result)) {
        case HttpFailure::transport:
            return "transport";
        case HttpFailure::notHttp:
            return "notHttp";
        case HttpFailure::cancelled:
            return "cancelled";
        case HttpFailure::proxyUnanswered:
            return "proxyUnanswered";
    }
    return {};
}

}  // namespace tallyfin
