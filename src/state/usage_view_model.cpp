/*
 * Holds the shared usage state and drives its refresh cycle on the main thread. create queues an
 * initial refresh and a looping task. refresh hands the FetchRunner a callback guarded by
 * lifetime_, and finishRefresh stores the outcome through assign, which emits objectWillChange_
 * before every store. isRefreshing_ turns overlapping refreshes away, and the boot-clock time of
 * the last attempt decides refreshIfStale. Derived figures are recomputed from usage_ on each
 * read.
 */
#include "state/usage_view_model.h"

#include <chrono>
#include <utility>

#include "platform/base/translatable_text.h"
#include "state/derived_figures.h"
#include "state/menu_bar_title.h"

namespace tallyfin {
namespace {

// The loop sleeps this long after each of its refreshes has ended, so the gap is measured from the
// end of one refresh to the start of the next.
constexpr auto automaticRefreshInterval = std::chrono::seconds{300};
// Compared on the queue's boot clock, not the wall clock.
constexpr auto staleAfter = std::chrono::seconds{60};
constexpr const char* fallbackRefreshError =
    TALLYFIN_TRANSLATE_NOOP("Message", "The latest refresh failed.");
constexpr const char* launchAtLoginFailure =
    TALLYFIN_TRANSLATE_NOOP("Message", "Could not update Launch at Login.");

}  // namespace

std::shared_ptr<UsageViewModel> UsageViewModel::create(UsageViewModelEnvironment environment) {
    auto viewModel = std::make_shared<UsageViewModel>(PassKey{}, environment);
    // The initial refresh keeps the view model alive until that refresh has ended.
    MainTask::start(environment.queue,
                    [viewModel](MainTask&) { viewModel->refresh([viewModel] {}); });
    // The loop captures a plain reference, so it holds no shared_ptr, and it reaches the view
    // model only through lifetime_.guard.
    UsageViewModel& owner = *viewModel;
    viewModel->automaticRefreshTask_ = MainTask::start(
        environment.queue,
        owner.lifetime_.guard([&owner](MainTask& task) { owner.runAutomaticRefreshPass(task); }));
    return viewModel;
}

// The loop never keeps the view model alive, and the view model owns the loop's task: while a
// guarded step runs, both are there.
void UsageViewModel::runAutomaticRefreshPass(MainTask& task) {
    // The destructor cancels the task, which ends the chain of passes here or after the sleep.
    if (task.isCancelled()) {
        return;
    }
    task.sleep(automaticRefreshInterval, lifetime_.guard([this, &task] {
        if (task.isCancelled()) {
            return;
        }
        // The next pass is scheduled only from this refresh's done, so passes never overlap. A
        // refresh turned away because one is in flight still calls done at once, so the loop goes
        // on.
        refresh([this, &task] { runAutomaticRefreshPass(task); });
    }));
}

UsageViewModel::UsageViewModel(PassKey, UsageViewModelEnvironment environment)
    : environment_(environment),
      launchAtLoginEnabled_(environment_.loginItems.status() == LoginItemStatus::enabled) {}

UsageViewModel::~UsageViewModel() {
    // Cancelled so that no further pass starts.
    if (automaticRefreshTask_) {
        automaticRefreshTask_->cancel();
    }
}

Subscription UsageViewModel::subscribeWillChange(std::function<void()> handler) {
    return objectWillChange_.subscribe(std::move(handler));
}

Subscription UsageViewModel::subscribeRefreshGeneration(std::function<void(std::int64_t)> handler) {
    // The current value is delivered before subscribing, so the handler never starts without one.
    handler(refreshGeneration_);
    return refreshGenerationChanges_.subscribe(std::move(handler));
}

template <typename Field, typename Value>
void UsageViewModel::assign(Field& field, Value&& value) {
    objectWillChange_.emit();
    field = std::forward<Value>(value);
}

void UsageViewModel::refresh(Job done) {
    // done runs even when the refresh is turned away, so callers that chain on it, such as the
    // loop, carry on.
    if (isRefreshing_) {
        if (done) {
            done();
        }
        return;
    }
    assign(isRefreshing_, true);
    assign(lastRefreshAttempt_, now());
    // Stored directly, not through assign, since it is not observable and announces nothing.
    lastAttemptBootTime_ = environment_.queue.bootTime();
    environment_.fetches.start(
        lifetime_.guard([this, done = std::move(done)](FetchOutcome outcome) {
            finishRefresh(std::move(outcome));
            if (done) {
                done();
            }
        }));
}

void UsageViewModel::finishRefresh(FetchOutcome outcome) {
    if (auto* record = std::get_if<CodexUsage>(&outcome)) {
        assign(usage_, std::move(*record));
        // The generation signal carries the new value before the field holds it, so handlers must
        // use the argument, not refreshGeneration().
        const std::int64_t generation = refreshGeneration_ + 1;
        objectWillChange_.emit();
        refreshGenerationChanges_.emit(generation);
        refreshGeneration_ = generation;
        assign(lastSuccessfulRefresh_, now());
        assign(refreshError_, std::nullopt);
    } else {
        // A fetch error with no user message falls back to the generic text.
        const std::optional<std::string_view> message = userMessage(std::get<FetchError>(outcome));
        assign(refreshError_, std::string(message.value_or(fallbackRefreshError)));
    }
    // Cleared last, so observers see the new record or error before the refreshing flag drops.
    assign(isRefreshing_, false);
}

void UsageViewModel::refreshIfStale(Job done) {
    if (!lastAttemptBootTime_ ||
        environment_.queue.bootTime() - *lastAttemptBootTime_ > staleAfter) {
        refresh(std::move(done));
        return;
    }
    if (done) {
        done();
    }
}

void UsageViewModel::setLaunchAtLogin(bool enabled) {
    LoginItemService& loginItems = environment_.loginItems;
    const bool changed = enabled ? loginItems.registerApp() : loginItems.unregisterApp();
    if (changed) {
        assign(launchAtLoginError_, std::nullopt);
    } else {
        assign(launchAtLoginError_, std::string(launchAtLoginFailure));
    }
    // Re-read after failure as well, so the setting shown follows the status the service reports.
    reloadLaunchAtLoginStatus();
}

void UsageViewModel::reloadLaunchAtLoginStatus() {
    assign(launchAtLoginEnabled_, environment_.loginItems.status() == LoginItemStatus::enabled);
}

std::optional<double> UsageViewModel::remainingPercent() const {
    return tallyfin::remainingPercent(usage_);
}

std::optional<double> UsageViewModel::weeklyRemainingPercent() const {
    return tallyfin::weeklyRemainingPercent(usage_);
}

std::optional<double> UsageViewModel::dailyPace(WallTime at) const {
    return tallyfin::dailyPace(usage_, at);
}

// The time is ignored; the budget depends on the record alone.
std::optional<double> UsageViewModel::dailyBudget(WallTime) const {
    return tallyfin::dailyBudget(usage_);
}

std::optional<double> UsageViewModel::weeklyPaceRatio(WallTime at) const {
    return tallyfin::weeklyPaceRatio(usage_, at);
}

std::string UsageViewModel::menuBarTitle() const {
    return tallyfin::menuBarTitle(usage_, refreshError_, now());
}

WallTime UsageViewModel::now() const {
    return environment_.clock.now();
}

}  // namespace tallyfin
