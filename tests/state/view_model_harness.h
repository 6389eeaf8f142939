#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fake_login_items.h"
#include "scripted_fetch_runner.h"
#include "state/usage_view_model.h"
#include "virtual_main_queue.h"

namespace tallyfin {

// A view model on virtual time whose fetches the test scripts. The queue doubles as the wall
// clock.
struct ViewModelHarness {
    VirtualMainQueue queue;
    ScriptedFetchRunner fetches{queue};
    FakeLoginItems loginItems;

    [[nodiscard]] std::shared_ptr<UsageViewModel> makeViewModel();
};

// Every observable field of the view model at one moment.
struct ObservedState {
    std::optional<CodexUsage> usage;
    std::optional<WallTime> lastSuccessfulRefresh;
    std::optional<WallTime> lastRefreshAttempt;
    std::optional<std::string> refreshError;
    bool isRefreshing = false;
    std::int64_t refreshGeneration = 0;
    bool launchAtLoginEnabled = false;
    std::optional<std::string> launchAtLoginError;

    static ObservedState of(const UsageViewModel& viewModel);
    // Names of the fields that differ between `before` and `after`, joined by "+"; "" for none.
    static std::string changes(const ObservedState& before, const ObservedState& after);
};

// Records the state at every change announcement, so that the store each announcement stood for
// shows as the difference to the next record.
class ChangeRecorder {
public:
    explicit ChangeRecorder(UsageViewModel& viewModel);

    void clear() { states_.clear(); }
    // The field each announced assignment stored, in order; "" for a store of an equal value.
    [[nodiscard]] std::vector<std::string> storedFields() const;

private:
    UsageViewModel& viewModel_;
    std::vector<ObservedState> states_;
    Subscription subscription_;
};

// A usage record with the given windows; used share, window length and seconds left per window.
[[nodiscard]] UsageWindow usageWindow(std::optional<double> usedPercent,
                                      std::optional<double> limitWindowSeconds = std::nullopt,
                                      std::optional<double> resetAfterSeconds = std::nullopt);
[[nodiscard]] CodexUsage usageRecord(std::optional<UsageWindow> primary,
                                     std::optional<UsageWindow> weekly);

}  // namespace tallyfin
