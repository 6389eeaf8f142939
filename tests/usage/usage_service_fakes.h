#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/http_session.h"
#include "platform/base/waiter.h"
#include "temporary_folder.h"
#include "usage/fetch_outcome.h"
#include "usage/fetch_report.h"

namespace tallyfin {

// Answers each request with the next scripted result and keeps a copy of every request.
class ScriptedSession final : public HttpSession {
public:
    explicit ScriptedSession(std::vector<HttpResult> results)
        : results_(std::make_move_iterator(results.begin()),
                   std::make_move_iterator(results.end())) {}

    HttpResult get(const HttpRequest& request, std::stop_token) override {
        requests_.push_back(request);
        if (results_.empty()) {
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

// Virtual time: records each wait and returns at once, after running `onWait` (which may
// change the world the wait would have spanned, or trigger the stop token).
class RecordingWaiter final : public Waiter {
public:
    bool wait(std::chrono::milliseconds duration, std::stop_token stop) override {
        waits_.push_back(duration);
        if (onWait) {
            onWait(waits_.size());
        }
        return !stop.stop_requested();
    }

    [[nodiscard]] const std::vector<std::chrono::milliseconds>& waits() const { return waits_; }

    // Called with the number of waits so far, this one included.
    std::function<void(std::size_t)> onWait;

private:
    std::vector<std::chrono::milliseconds> waits_;
};

// A home folder whose Codex credential file the test writes.
class CodexHome {
public:
    [[nodiscard]] const std::filesystem::path& path() const { return folder_.path(); }
    [[nodiscard]] std::filesystem::path authFile() const { return path() / ".codex" / "auth.json"; }

    void writeToken(std::string_view token) const {
        const nlohmann::json document = {{"tokens", {{"access_token", token}}}};
        std::filesystem::create_directories(authFile().parent_path());
        std::ofstream(authFile(), std::ios::binary | std::ios::trunc) << document.dump();
    }

    void removeAuthFile() const { std::filesystem::remove(authFile()); }

private:
    TemporaryFolder folder_;
};

// What the app makes of a fetch: the fetch helper's report of its result, read back and decoded
// as the app does.
inline FetchOutcome asTheAppSeesIt(const FetchResult& result) {
    return decodeFetchResult(decodeFetchReport(encodeFetchReport(result)));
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
