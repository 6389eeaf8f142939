#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/lifetime_guard.h"
#include "platform/base/login_item_service.h"
#include "platform/base/main_queue.h"
#include "platform/base/main_task.h"
#include "platform/base/signal.h"
#include "platform/base/wall_clock.h"
#include "state/fetch_runner.h"
#include "usage/codex_usage.h"
#include "usage/fetch_outcome.h"

namespace tallyfin {

// The platform services the view model reaches the world through. All outlive the view model.
struct UsageViewModelEnvironment {
    MainQueue& queue;
    WallClock& clock;
    FetchRunner& fetches;
    LoginItemService& loginItems;
};

// The one shared state object: the latest usage record, the refresh cycle and the login-item
// setting. Main thread only. Held by shared_ptr: the status item, the panel and the notices share
// it.
class UsageViewModel {
public:
    // Builds the view model and queues the initial refresh and the five-minute loop; neither
    // starts before control has returned to the main loop.
    static std::shared_ptr<UsageViewModel> create(UsageViewModelEnvironment environment);

    UsageViewModel(const UsageViewModel&) = delete;
    UsageViewModel& operator=(const UsageViewModel&) = delete;
    ~UsageViewModel();

    // Observable fields.
    [[nodiscard]] const std::optional<CodexUsage>& usage() const { return usage_; }
    [[nodiscard]] std::optional<WallTime> lastSuccessfulRefresh() const {
        return lastSuccessfulRefresh_;
    }
    [[nodiscard]] std::optional<WallTime> lastRefreshAttempt() const { return lastRefreshAttempt_; }
    [[nodiscard]] const std::optional<std::string>& refreshError() const { return refreshError_; }
    [[nodiscard]] bool isRefreshing() const { return isRefreshing_; }
    [[nodiscard]] std::int64_t refreshGeneration() const { return refreshGeneration_; }
    [[nodiscard]] bool launchAtLoginEnabled() const { return launchAtLoginEnabled_; }
    [[nodiscard]] const std::optional<std::string>& launchAtLoginError() const {
        return launchAtLoginError_;
    }

    // Emitted on every assignment to an observable field, before the value is stored.
    [[nodiscard]] Subscription subscribeWillChange(std::function<void()> handler);
    // Delivers refreshGeneration's current value at once, then each new value as it is assigned.
    [[nodiscard]] Subscription subscribeRefreshGeneration(
        std::function<void(std::int64_t)> handler);

    // Starts a refresh unless one is in flight; `done` runs on the main thread when it has ended
    // (at once when the guard turned it away), and not at all if the view model is gone by then.
    void refresh(Job done = {});
    // Refreshes when no refresh has been attempted yet or the last attempt is more than 60
    // seconds old. The age is told on the boot clock: a wall clock set back or forward changes
    // what the figures say, never whether they are refreshed.
    void refreshIfStale(Job done = {});

    void setLaunchAtLogin(bool enabled);
    // Re-reads the login-item status into launchAtLoginEnabled (the panel does so when shown).
    void reloadLaunchAtLoginStatus();

    // Derived figures, computed on every read.
    [[nodiscard]] std::optional<double> remainingPercent() const;
    [[nodiscard]] std::optional<double> weeklyRemainingPercent() const;
    [[nodiscard]] std::optional<double> dailyPace(WallTime at) const;
    [[nodiscard]] std::optional<double> dailyBudget(WallTime at) const;
    [[nodiscard]] std::optional<double> weeklyPaceRatio(WallTime at) const;
    [[nodiscard]] std::string menuBarTitle() const;

    // The wall clock the view model reads, for callers that compute figures "now".
    [[nodiscard]] WallTime now() const;

private:
    struct PassKey {};

public:
    UsageViewModel(PassKey, UsageViewModelEnvironment environment);

private:
    // Every store is announced first, even of an equal value.
    template <typename Field, typename Value>
    void assign(Field& field, Value&& value);
    void finishRefresh(FetchOutcome outcome);
    // One pass of the automatic loop: sleep, refresh, and the next pass once that refresh has
    // ended.
    void runAutomaticRefreshPass(MainTask& task);

    UsageViewModelEnvironment environment_;
    std::shared_ptr<MainTask> automaticRefreshTask_;
    Signal<> objectWillChange_;
    Signal<std::int64_t> refreshGenerationChanges_;

    std::optional<CodexUsage> usage_;
    std::optional<WallTime> lastSuccessfulRefresh_;
    std::optional<WallTime> lastRefreshAttempt_;
    // The same moment on the queue's boot clock; not observable.
    std::optional<std::chrono::nanoseconds> lastAttemptBootTime_;
    std::optional<std::string> refreshError_;
    bool isRefreshing_ = false;
    std::int64_t refreshGeneration_ = 0;
    bool launchAtLoginEnabled_ = false;
    std::optional<std::string> launchAtLoginError_;
    LifetimeGuard lifetime_;
};

}  // namespace tallyfin
