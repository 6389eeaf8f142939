#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "codex_home.h"
#include "environment_override.h"
#include "fake_login_items.h"
#include "observed_queue.h"
#include "scripted_https_server.h"
#include "state/helper_fetch_runner.h"
#include "state/usage_view_model.h"
#include "temporary_folder.h"
#include "test_certificates.h"
#include "virtual_main_queue.h"

// The view model with the real fetch helper of the loopback build, libcurl and all, against a
// loopback server on the loopback port and trusting the loopback CA, as the demo's app does.
// Timers run on the virtual clock; the test waits only for the helper's outcome to arrive, never
// for time to pass.
namespace tallyfin {
namespace {

using namespace std::chrono_literals;

// A reply that announces a large body and sends two bytes of it a second: it never trips the
// idle timeout and would take weeks to finish.
Trickle endlessBody() {
    return Trickle{"HTTP/1.1 200 OK\r\nContent-Length: 4000000\r\n\r\n", " ", 500ms, std::nullopt};
}

class RefreshOverTheWireTest : public ::testing::Test {
protected:
    RefreshOverTheWireTest() {
        home_.writeToken("wire-token");
        // The helper takes the test's environment, as it takes the app's: its home folder, and
        // no proxy that could not reach a loopback server.
        environment_.set("HOME", home_.path().string());
        // The loopback helper asks the server on the port it took.
        environment_.set("TALLYFIN_LOOPBACK_PORT", std::to_string(server_.port()));
        for (const char* proxy :
             {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
            environment_.set(proxy, std::nullopt);
        }
    }

    std::shared_ptr<UsageViewModel> makeViewModel() {
        return UsageViewModel::create(
            {.queue = queue_, .clock = queue_, .fetches = fetches_, .loginItems = loginItems_});
    }

    // Runs the main queue once the helper's `count`th outcome has been handed over.
    void deliverOutcome(std::size_t count) {
        ASSERT_TRUE(observed_.waitForPosts(count));
        queue_.runUntilIdle();
    }

    TestCertificates certificates_ = certificatesIn(TALLYFIN_LOOPBACK_CA_FOLDER);
    ScriptedHttpsServer server_{certificates_.server};
    CodexHome home_;
    EnvironmentOverride environment_;
    VirtualMainQueue queue_;
    ObservedQueue observed_{queue_};
    HelperFetchRunner fetches_{observed_, TALLYFIN_LOOPBACK_FETCH_HELPER};
    FakeLoginItems loginItems_;
};

TEST_F(RefreshOverTheWireTest, AReplyThatNeverFinishesEndsTheRefreshAsStale) {
    constexpr const char* usage =
        R"({"rate_limit": {"primary_window": {"used_percent": 27},
                           "secondary_window": {"used_percent": 44}}})";
    server_.enqueue(ServerReply{200, usage, {}});
    server_.enqueue(endlessBody());
    const auto viewModel = makeViewModel();
    queue_.runUntilIdle();
    deliverOutcome(1);
    ASSERT_TRUE(viewModel->usage());
    const std::string title = viewModel->menuBarTitle();
    EXPECT_EQ(title, "Codex H73%/D--%/W56%");

    viewModel->refresh();
    ASSERT_TRUE(server_.waitForRequests(2));
    queue_.advance(HelperFetchRunner::totalDeadline);
    deliverOutcome(2);

    EXPECT_FALSE(viewModel->isRefreshing());
    EXPECT_EQ(viewModel->refreshError(), "The latest refresh failed.");
    EXPECT_EQ(viewModel->menuBarTitle(), title + " \xE2\x9A\xA0 stale");
    EXPECT_EQ(server_.received().size(), 2U);

    // The five-minute loop was not held up either: its pass refreshes, and the figures are fresh.
    server_.enqueue(ServerReply{200, usage, {}});
    queue_.advance(300s - queue_.bootTime());
    deliverOutcome(3);
    EXPECT_EQ(server_.received().size(), 3U);
    EXPECT_EQ(viewModel->menuBarTitle(), title);
}

}  // namespace
}  // namespace tallyfin
