/*
 * Performs one usage fetch as a loop of attempts: fetchUsage reads the token, calls attempt for
 * each GET, and sorts its outcome into a reply to return, a cancellation, a final error, or a
 * CodexUsageError that is either retried or returned. A 401 earns one reread of the token after a
 * 1 s wait; a 429, any other non-2xx status or a transport failure earns up to two retries after
 * waits of 1 s and then 2 s. The token and both retry counts live only in fetchUsage's locals, so
 * each call starts afresh.
 */
#include "usage/codex_usage_service.h"

#include <algorithm>
#include <utility>

#include "usage/secret_wipe.h"

namespace tallyfin {

namespace {

using namespace std::chrono_literals;

constexpr int maxTransientRetries = 2;

// Field values may carry visible characters, spaces and tabs, but no other control character:
// a line break would end the header and let the credential file inject its own.
bool fitsHeaderValue(std::string_view value) {
    return std::none_of(value.begin(), value.end(), [](char c) {
        // The cast keeps bytes 0x80 and above, as in UTF-8, from reading as negative and being
        // caught by byte < 0x20.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t') || byte == 0x7F;
    });
}

std::variant<AccessToken, CodexAuthError> readSendableToken(const CodexAuthService& authService) {
    auto token = authService.readAccessToken();
    if (const auto* read = std::get_if<AccessToken>(&token);
        read && !fitsHeaderValue(read->reveal())) {
        return CodexAuthError::unreadable;
    }
    return token;
}

CodexUsageError errorForStatus(long status) {
    switch (status) {
        case 401:
            return CodexUsageError::unauthorized;
        case 429:
            return CodexUsageError::rateLimited;
        // 5xx, and every status that is neither a success nor one of the above.
        default:
            return CodexUsageError::serverError;
    }
}

}  // namespace

CodexUsageService::CodexUsageService(CodexAuthService authService,
                                     std::shared_ptr<HttpSession> session,
                                     std::shared_ptr<Waiter> waiter, std::string endpoint,
                                     std::chrono::milliseconds idleTimeout,
                                     std::chrono::milliseconds totalTimeout)
    : authService_(std::move(authService)),
      session_(std::move(session)),
      waiter_(std::move(waiter)),
      endpoint_(std::move(endpoint)),
      idleTimeout_(idleTimeout),
      totalTimeout_(totalTimeout) {}

std::string CodexUsageService::endpointFor(std::string_view origin) {
    return std::string(origin) + "/backend-api/wham/usage";
}

FetchResult CodexUsageService::fetchUsage(std::stop_token stop) const {
    auto firstRead = readSendableToken(authService_);
    if (const auto* error = std::get_if<CodexAuthError>(&firstRead)) {
        return FetchError{*error};
    }
    // The first read succeeded here, so the variant holds an AccessToken and std::get cannot
    // throw.
    AccessToken token = std::get<AccessToken>(std::move(firstRead));
    bool tokenReread = false;
    int transientRetries = 0;

    while (true) {
        auto outcome = attempt(token, stop);
        if (auto* reply = std::get_if<UsageReply>(&outcome)) {
            return std::move(*reply);
        }
        if (std::holds_alternative<FetchCancelled>(outcome)) {
            return FetchError{FetchCancelled{}};
        }
        if (const auto* final = std::get_if<FinalError>(&outcome)) {
            return FetchError{final->error};
        }
        // Only a plain CodexUsageError is left at this point.
        const auto error = std::get<CodexUsageError>(outcome);
        switch (error) {
            case CodexUsageError::unauthorized: {
                // A second 401, after the token was read again, is final.
                if (tokenReread) {
                    return FetchError{error};
                }
                // A false return from the wait is taken as `stop` having fired, so the fetch ends
                // as cancelled.
                if (!waiter_->wait(1s, stop)) {
                    return FetchError{FetchCancelled{}};
                }
                auto reread = readSendableToken(authService_);
                if (const auto* authError = std::get_if<CodexAuthError>(&reread)) {
                    return FetchError{*authError};
                }
                token = std::get<AccessToken>(std::move(reread));
                // The reread does not touch transientRetries, so a fetch makes at most four
                // attempts: the first, one after the reread, and two transient retries.
                tokenReread = true;
                break;
            }
            case CodexUsageError::rateLimited:
            case CodexUsageError::serverError:
            case CodexUsageError::networkUnavailable:
                if (transientRetries == maxTransientRetries) {
                    return FetchError{error};
                }
                // The wait doubles: 1 << 0 gives 1 s before the first retry, 1 << 1 gives 2 s
                // before the second; the third transient failure finds transientRetries at 2 and
                // is returned.
                if (!waiter_->wait(std::chrono::seconds(1 << transientRetries), stop)) {
                    return FetchError{FetchCancelled{}};
                }
                ++transientRetries;
                break;
            // Returned at once: a reply that was not HTTP, or a body too large or undecodable.
            case CodexUsageError::invalidResponse:
            case CodexUsageError::invalidData:
                return FetchError{error};
        }
    }
}

std::variant<UsageReply, CodexUsageError, CodexUsageService::FinalError, FetchCancelled>
CodexUsageService::attempt(const AccessToken& token, std::stop_token stop) const {
    constexpr std::string_view bearer = "Bearer ";
    HttpRequest request{.url = endpoint_,
                        .headers = {},
                        .idleTimeout = idleTimeout_,
                        .totalTimeout = totalTimeout_};
    request.headers.reserve(2);
    request.headers.emplace_back("Accept", "application/json");
    auto& authorization = request.headers.emplace_back("Authorization", std::string()).second;
    // The guard is bound to the header string before the token is appended, so it covers that
    // string for the rest of attempt, whichever return is taken.
    const SecretWipeGuard wiped(authorization);
    // Reserving the exact length first keeps the append from reallocating, so no freed buffer is
    // left holding part of the token.
    authorization.reserve(bearer.size() + token.reveal().size());
    authorization.append(bearer).append(token.reveal());

    HttpResult result = session_->get(request, std::move(stop));
    if (const auto* failure = std::get_if<HttpFailure>(&result)) {
        switch (*failure) {
            case HttpFailure::transport:
                return CodexUsageError::networkUnavailable;
            case HttpFailure::notHttp:
                return CodexUsageError::invalidResponse;
            case HttpFailure::cancelled:
                return FetchCancelled{};
            case HttpFailure::proxyUnanswered:
                return FinalError{CodexUsageError::networkUnavailable};
        }
    }
    // Past the failure switch the result is taken as an HttpReply.
    auto reply = std::get<HttpReply>(std::move(result));
    // Any status from 200 to 299 succeeds; a 204 with an empty body is passed on and later fails
    // to decode as invalidData.
    if (reply.status >= 200 && reply.status <= 299) {
        // No usage record is that large, and asking again would most likely bring the same.
        if (reply.bodyTooLarge) {
            return CodexUsageError::invalidData;
        }
        return UsageReply{std::move(reply.body)};
    }
    // Other statuses, such as 302 or 404, become serverError and are retried as transient.
    return errorForStatus(reply.status);
}

}  // namespace tallyfin
