#include "platform/http/threaded_proxy_resolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// These tests meet a real lookup thread. They wait for events between threads, never for time
// to pass; the deadlines only keep a broken build from hanging.
namespace tallyfin {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Answer = std::optional<std::vector<std::string>>;

constexpr auto generousDeadline = 30s;

// A lookup that blocks until the test opens the gate, then answers with its URL as the proxy.
// Shared with the lookup threads, which may outlive the test's resolver.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    std::vector<std::string> lookedUp;
    int running = 0;
    int mostRunning = 0;

    void openUp() {
        const std::scoped_lock lock(mutex);
        open = true;
        changed.notify_all();
    }
    std::vector<std::string> urls() {
        const std::scoped_lock lock(mutex);
        return lookedUp;
    }
    int mostAtOnce() {
        const std::scoped_lock lock(mutex);
        return mostRunning;
    }
    bool waitForLookups(std::size_t count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, generousDeadline, [&] { return lookedUp.size() >= count; });
    }
};

ThreadedProxyResolver::Lookup behind(const std::shared_ptr<Gate>& gate) {
    return [gate](const std::string& url) {
        std::unique_lock lock(gate->mutex);
        gate->lookedUp.push_back(url);
        gate->mostRunning = std::max(gate->mostRunning, ++gate->running);
        gate->changed.notify_all();
        gate->changed.wait(lock, [&] { return gate->open; });
        --gate->running;
        return std::vector<std::string>{"http://proxy-for" + url.substr(url.find(':'))};
    };
}

Clock::time_point far() {
    return Clock::now() + generousDeadline;
}

TEST(ThreadedProxyResolverTest, AnswersWithTheLookupsAnswer) {
    const auto gate = std::make_shared<Gate>();
    gate->open = true;
    ThreadedProxyResolver resolver(behind(gate));

    EXPECT_EQ(resolver.proxiesFor("https://usage.test/", far(), {}),
              Answer({"http://proxy-for://usage.test/"}));
    EXPECT_EQ(resolver.proxiesFor("https://usage.test/", far(), {}),
              Answer({"http://proxy-for://usage.test/"}));
    EXPECT_EQ(gate->urls().size(), 2U);
}

// Starting a thread is synchronous, so a caller that started a lookup of its own would show at
// once in the process's thread list; threads left by earlier tests only ever leave it.
std::size_t threadsInProcess() {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                      std::filesystem::directory_iterator()));
}

TEST(ThreadedProxyResolverTest, TheDeadlineAndTheStopEndTheWaitNotTheLookup) {
    const auto gate = std::make_shared<Gate>();
    ThreadedProxyResolver resolver(behind(gate));
    std::stop_source stop;
    stop.request_stop();
    const std::size_t threadsBefore = threadsInProcess();

    EXPECT_EQ(resolver.proxiesFor("https://usage.test/", Clock::now(), {}), std::nullopt);
    ASSERT_TRUE(gate->waitForLookups(1));
    EXPECT_EQ(resolver.proxiesFor("https://usage.test/", far(), stop.get_token()), std::nullopt);
    EXPECT_EQ(resolver.proxiesFor("https://usage.test/", Clock::now(), {}), std::nullopt);

    // Those callers waited for the stuck lookup instead of starting another.
    EXPECT_LE(threadsInProcess(), threadsBefore + 1);
    gate->openUp();
    EXPECT_EQ(resolver.proxiesFor("https://usage.test/", far(), {}),
              Answer({"http://proxy-for://usage.test/"}));
    EXPECT_EQ(gate->mostAtOnce(), 1);
}

TEST(ThreadedProxyResolverTest, ALookupForAnotherUrlWaitsForTheRunningOne) {
    const auto gate = std::make_shared<Gate>();
    ThreadedProxyResolver resolver(behind(gate));
    const std::size_t threadsBefore = threadsInProcess();
    EXPECT_EQ(resolver.proxiesFor("https://first.test/", Clock::now(), {}), std::nullopt);
    ASSERT_TRUE(gate->waitForLookups(1));

    EXPECT_EQ(resolver.proxiesFor("https://second.test/", Clock::now(), {}), std::nullopt);
    EXPECT_LE(threadsInProcess(), threadsBefore + 1);
    gate->openUp();

    EXPECT_EQ(resolver.proxiesFor("https://second.test/", far(), {}),
              Answer({"http://proxy-for://second.test/"}));
    EXPECT_EQ(gate->urls(),
              (std::vector<std::string>{"https://first.test/", "https://second.test/"}));
    EXPECT_EQ(gate->mostAtOnce(), 1);
}

}  // namespace
}  // namespace tallyfin
