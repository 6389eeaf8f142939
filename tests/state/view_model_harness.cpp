/*
 * Builds the view models the state tests drive and reads them back. makeViewModel wires the
 * harness's virtual queue, scripted fetches and fake login items into a UsageViewModel.
 * ObservedState snapshots every observable field and names the fields that differ between two
 * snapshots. ChangeRecorder takes a snapshot at each will-change announcement, so each
 * announcement's store shows as the difference to the next record. usageWindow and usageRecord
 * build fixture usage values.
 */
#include "view_model_harness.h"

#include <utility>

namespace tallyfin {

std::shared_ptr<UsageViewModel> ViewModelHarness::makeViewModel() {
    // The same queue object goes in as both .queue and .clock.
    return UsageViewModel::create(
        {.queue = queue, .clock = queue, .fetches = fetches, .loginItems = loginItems});
}

ObservedState ObservedState::of(const UsageViewModel& viewModel) {
    // Positional aggregate initialisation, so the order here must match the declaration order of
    // ObservedState's fields.
    return {viewModel.usage(),
            viewModel.lastSuccessfulRefresh(),
            viewModel.lastRefreshAttempt(),
            viewModel.refreshError(),
            viewModel.isRefreshing(),
            viewModel.refreshGeneration(),
            viewModel.launchAtLoginEnabled(),
            viewModel.launchAtLoginError()};
}

std::string ObservedState::changes(const ObservedState& before, const ObservedState& after) {
    std::string names;
    const auto note = [&names](bool changed, const char* name) {
        if (changed) {
            // Only the first name goes in bare; each later one gets a leading "+". If usage and
            // isRefreshing differ, the result is "usage+isRefreshing".
            names += names.empty() ? name : std::string("+") + name;
        }
    };
    // The order of these calls fixes the order of names in the result, so expectations depend on
    // it.
    note(before.usage != after.usage, "usage");
    note(before.lastSuccessfulRefresh != after.lastSuccessfulRefresh, "lastSuccessfulRefresh");
    note(before.lastRefreshAttempt != after.lastRefreshAttempt, "lastRefreshAttempt");
    note(before.refreshError != after.refreshError, "refreshError");
    note(before.isRefreshing != after.isRefreshing, "isRefreshing");
    note(before.refreshGeneration != after.refreshGeneration, "refreshGeneration");
    note(before.launchAtLoginEnabled != after.launchAtLoginEnabled, "launchAtLoginEnabled");
    note(before.launchAtLoginError != after.launchAtLoginError, "launchAtLoginError");
    return names;
}

// subscription_ is declared after viewModel_ and states_, so both exist before the callback can
// first run, and it is destroyed before them.
ChangeRecorder::ChangeRecorder(UsageViewModel& viewModel)
    : viewModel_(viewModel), subscription_(viewModel.subscribeWillChange([this] {
          // Taken at will-change, so each record holds the values from before the announced store.
          states_.push_back(ObservedState::of(viewModel_));
      })) {}

std::vector<std::string> ChangeRecorder::storedFields() const {
    std::vector<std::string> fields;
    for (std::size_t index = 0; index < states_.size(); ++index) {
        const ObservedState& after =
            index + 1 < states_.size() ? states_[index + 1] : ObservedState::of(viewModel_);
        // Yields "" when the store left every field equal.
        fields.push_back(ObservedState::changes(states_[index], after));
    }
    return fields;
}

UsageWindow usageWindow(std::optional<double> usedPercent, std::optional<double> limitWindowSeconds,
                        std::optional<double> resetAfterSeconds) {
    // resetAt is always left empty; tests set only the three given parts.
    return {.usedPercent = usedPercent,
            .limitWindowSeconds = limitWindowSeconds,
            .resetAfterSeconds = resetAfterSeconds,
            .resetAt = std::nullopt};
}

CodexUsage usageRecord(std::optional<UsageWindow> primary, std::optional<UsageWindow> weekly) {
    // Always allowed and never limit-reached, with no credits; only the two windows vary.
    return {.rateLimit = RateLimit{.allowed = true,
                                   .limitReached = false,
                                   .primaryWindow = std::move(primary),
                                   .secondaryWindow = std::move(weekly)},
            .credits = std::nullopt};
}

}  // namespace tallyfin
