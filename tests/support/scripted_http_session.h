/*
 * Test double for HttpSession that hands out scripted results in order and records each request;
 * the stop token is ignored.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <iterator>
#include <stop_token>
#include <utility>
#include <vector>

#include "platform/base/http_session.h"

namespace tallyfin {

// Answers each request with the next scripted result and keeps a copy of every request.
class ScriptedSession final : public HttpSession {
public:
    explicit ScriptedSession(std::vector<HttpResult> results)
        : results_(std::make_move_iterator(results.begin()),
                   std::make_move_iterator(results.end())) {}

    HttpResult get(const HttpRequest& request, std::stop_token) override {
        // Recorded before the empty check, so a request beyond the script still appears in
        // requests().
        requests_.push_back(request);
        if (results_.empty()) {
            // A non-fatal gtest failure; the test goes on with a transport failure.
            ADD_FAILURE() << "request beyond the script";
            return HttpFailure::transport;
        }
        HttpResult next = std::move(results_.front());
        results_.pop_front();
        return next;
    }

    [[nodiscard]] const std::vector<HttpRequest>& requests() const { return requests_; }

private:
    std::deque<HttpResult> results_;
    std::vector<HttpRequest> requests_;
};

}  // namespace tallyfin
