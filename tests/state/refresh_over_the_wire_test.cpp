#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "fake_login_items.h"
#include "fixed_proxy_resolver.h"
#include "platform/curl_http_session.h"
#include "scripted_https_server.h"
#include "state/threaded_fetch_runner.h"
#include "state/usage_view_model.h"
#include "temporary_folder.h"
#include "test_certificates.h"
#include "usage_service_fakes.h"
#include "virtual_main_queue.h"

// The view model with the real usage service, libcurl and fetch thread against a loopback
// server. Timers run on the virtual clock; the test waits only for the fetch thread's outcome
// to arrive, never for time to pass.
namespace tallyfin {
namespace {

using namespace std::chrono_literals;

constexpr auto generousDeadline = 30s;

// Hands jobs to the virtual queue and lets the test wait until a worker thread has posted one.
class ObservedQueue final : public MainQueue {
public:
    explicit ObservedQueue(VirtualMainQueue& queue) : queue_(queue) {}

    void post(Job job) override {
        queue_.post(std::move(job));
        const std::scoped_lock lock(mutex_);
        ++posts_;
        posted_.notify_all();
    }
    TimerId postAfter(std::chrono::nanoseconds delay, Job job) override {
        return queue_.postAfter(delay, std::move(job));
    }
    void cancelTimer(TimerId id) override { queue_.cancelTimer(id); }

    bool waitForPosts(std::size_t count) {
        std::unique_lock lock(mutex_);
        return posted_.wait_for(lock, generousDeadline, [&] { return posts_ >= count; });
    }

private:
    VirtualMainQueue& queue_;
    std::mutex mutex_;
    std::condition_variable posted_;
    std::size_t posts_ = 0;
};

// A reply that announces a large body and sends two bytes of it a second: it never trips the
// idle timeout and would take weeks to finish.
Trickle endlessBody() {
    return Trickle{"HTTP/1.1 200 OK\r\nContent-Length: 4000000\r\n\r\n", " ", 500ms, std::nullopt};
}

class RefreshOverTheWireTest : public ::testing::Test {
protected:
    RefreshOverTheWireTest() { home_.writeToken("wire-token"); }

    std::shared_ptr<UsageViewModel> makeViewModel() {
        CodexUsageService service(
            CodexAuthService(home_.path()),
            std::make_shared<CurlHttpSession>(std::make_shared<FixedProxyResolver>(),
                                              certificates_.caBundle.string()),
            std::make_shared<RecordingWaiter>(), CodexUsageService::endpointFor(server_.origin()),
            20s, 1s);
        return UsageViewModel::create(
            std::move(service),
            {.queue = queue_, .clock = queue_, .fetches = fetches_, .loginItems = loginItems_});
    }

    // Runs the main queue once the fetch thread has handed over its `count`th outcome.
    void deliverOutcome(std::size_t count) {
        ASSERT_TRUE(observed_.waitForPosts(count));
        queue_.runUntilIdle();
    }

    TemporaryFolder folder_;
    TestCertificates certificates_ = makeTestCertificates(folder_.path());
    ScriptedHttpsServer server_{certificates_.server};
    CodexHome home_;
    VirtualMainQueue queue_;
    ObservedQueue observed_{queue_};
    ThreadedFetchRunner fetches_{observed_};
    FakeLoginItems loginItems_;
};

TEST_F(RefreshOverTheWireTest, AReplyThatNeverFinishesEndsTheRefreshAsStale) {
    constexpr const char* usage =
        R"({"rate_limit": {"primary_window": {"used_percent": 27},
                           "secondary_window": {"used_percent": 44}}})";
    server_.enqueue(ServerReply{200, usage, {}});
    for (int attempt = 0; attempt < 3; ++attempt) {
        server_.enqueue(endlessBody());
    }
    const auto viewModel = makeViewModel();
    queue_.runUntilIdle();
    deliverOutcome(1);
    ASSERT_TRUE(viewModel->usage());
    const std::string title = viewModel->menuBarTitle();
    EXPECT_EQ(title, "Codex H73%/D--%/W56%");

    viewModel->refresh();
    deliverOutcome(2);

    EXPECT_FALSE(viewModel->isRefreshing());
    EXPECT_EQ(viewModel->refreshError(), std::string(message(CodexUsageError::networkUnavailable)));
    EXPECT_EQ(viewModel->menuBarTitle(), title + " \xE2\x9A\xA0 stale");
    EXPECT_EQ(server_.received().size(), 4U);

    // The five-minute loop was not held up either: its pass refreshes, and the figures are fresh.
    server_.enqueue(ServerReply{200, usage, {}});
    queue_.advance(300s);
    deliverOutcome(3);
    EXPECT_EQ(server_.received().size(), 5U);
    EXPECT_EQ(viewModel->menuBarTitle(), title);
}

}  // namespace
}  // namespace tallyfin
