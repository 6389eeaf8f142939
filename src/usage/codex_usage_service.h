#pragma once

#include <chrono>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

#include "platform/base/http_session.h"
#include "platform/base/waiter.h"
#include "usage/codex_auth_service.h"
#include "usage/fetch_outcome.h"

namespace tallyfin {

// The program's only network client: one authenticated GET of the usage endpoint, with one
// retry after a rejected token and two after transient failures. It runs in the fetch helper,
// a process of its own per fetch, so that neither the token nor the TLS stack ever reaches the
// app; the app decodes the reply body the helper passes on. A proxy lookup that overran its
// request's deadline ends the fetch at once, since every further attempt would wait on it.
class CodexUsageService {
public:
    static constexpr std::chrono::milliseconds defaultIdleTimeout{20'000};
    // Bounds each request however slowly data keeps arriving, so a fetch of at most four
    // requests and 4 s of waits always ends within about four minutes.
    static constexpr std::chrono::milliseconds defaultTotalTimeout{60'000};

    CodexUsageService(CodexAuthService authService, std::shared_ptr<HttpSession> session,
                      std::shared_ptr<Waiter> waiter, std::string endpoint,
                      std::chrono::milliseconds idleTimeout = defaultIdleTimeout,
                      std::chrono::milliseconds totalTimeout = defaultTotalTimeout);

    // The usage endpoint of an origin such as "https://chatgpt.com".
    static std::string endpointFor(std::string_view origin);

    // Blocking. Ends with FetchCancelled as soon as `stop` is triggered. A 2xx reply ends the
    // fetch with its body undecoded: one that does not decode is invalidData, which is never
    // retried, so decoding it later changes nothing in the rules.
    [[nodiscard]] FetchResult fetchUsage(std::stop_token stop) const;

private:
    // A failure after which no attempt is made, whatever retries are left.
    struct FinalError {
        CodexUsageError error;
    };

    [[nodiscard]] std::variant<UsageReply, CodexUsageError, FinalError, FetchCancelled> attempt(
        const AccessToken& token, std::stop_token stop) const;

    CodexAuthService authService_;
    std::shared_ptr<HttpSession> session_;
    std::shared_ptr<Waiter> waiter_;
    std::string endpoint_;
    std::chrono::milliseconds idleTimeout_;
    std::chrono::milliseconds totalTimeout_;
};

}  // namespace tallyfin
