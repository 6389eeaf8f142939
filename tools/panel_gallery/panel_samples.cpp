/*
 * Builds the named panel states the gallery draws, all taken at sampleMoment. windowOf makes a
 * window whose reset moment and seconds left agree. usageOf wraps a primary and a weekly window
 * with a credit record. snapshotOf stamps the moment and derives the weekly pace figures before
 * moving the usage in. panelSamples then changes single fields, such as errors, refresh times and
 * flags, on top of those snapshots.
 */
#include "panel_samples.h"

#include <string>
#include <utility>

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

constexpr double fiveHours = 5 * 3600;
constexpr double week = 7 * 86400;
const std::string networkFailure = "Codex could not be reached. The latest usage is still shown.";
const std::string signInFailure = "Codex authentication not found. Sign in to Codex first.";

// Both time-left sources name the same reset, resetAt being the sample moment plus resetIn, so
// either reading gives the same elapsed time.
UsageWindow windowOf(double used, double length, double resetIn) {
    return {used, length, resetIn, unixSeconds(sampleMoment) + resetIn};
}

CodexUsage usageOf(std::optional<UsageWindow> primary, std::optional<UsageWindow> weekly,
                   Credits credits = {true, false, false, "12.50"}) {
    CodexUsage usage;
    usage.rateLimit = RateLimit{true, false, primary, weekly};
    usage.credits = std::move(credits);
    return usage;
}

// Fills in the weekly figures the way the view model derives them.
PanelSnapshot snapshotOf(std::optional<CodexUsage> usage) {
    PanelSnapshot snapshot;
    snapshot.now = sampleMoment;
    snapshot.renderedAt = sampleMoment;
    // A last refresh two minutes before the sample moment.
    snapshot.lastSuccessfulRefresh = sampleMoment - 2min;
    if (usage && usage->rateLimit && usage->rateLimit->secondaryWindow) {
        const UsageWindow& weekly = *usage->rateLimit->secondaryWindow;
        snapshot.dailyPace = weekly.dailyPacePercent(sampleMoment);
        // The length check keeps the division below off zero.
        if (snapshot.dailyPace && weekly.limitWindowSeconds && *weekly.limitWindowSeconds > 0) {
            // The budget is 100 percent times 86,400 seconds over the window length: the percent a
            // day that spends the allowance exactly by the reset. For a week this is 8,640,000 /
            // 604,800 ≈ 14.29. A ratio above 1 means spending faster than that. The on-track
            // sample, 32 percent after 67 hours, paces about 11.46 a day, a ratio near 0.80.
            snapshot.dailyBudget = 8'640'000.0 / *weekly.limitWindowSeconds;
            snapshot.weeklyPaceRatio = *snapshot.dailyPace / *snapshot.dailyBudget;
        }
    }
    // Moved only after the work above, because weekly is a reference into usage.
    snapshot.usage = std::move(usage);
    return snapshot;
}

}  // namespace

std::vector<PanelSample> panelSamples() {
    const UsageWindow primary = windowOf(27.5, fiveHours, 3 * 3600 + 12 * 60);
    // A week less 4 days 5 hours leaves 67 hours elapsed.
    const UsageWindow onTrack = windowOf(32, week, 4 * 86400 + 5 * 3600);

    PanelSnapshot noData = snapshotOf(std::nullopt);
    // With no refresh ever succeeded, the no-data state shows no last refresh time.
    noData.lastSuccessfulRefresh.reset();

    // A copy, so it keeps noData's absent refresh time and only gains the error.
    PanelSnapshot loadingError = noData;
    loadingError.refreshError = signInFailure;

    PanelSnapshot stale = snapshotOf(usageOf(primary, onTrack));
    stale.refreshError = networkFailure;
    stale.lastSuccessfulRefresh = sampleMoment - 3h;

    // A balance that tries to reverse itself, forge the lines under it and push Quit off screen.
    const std::string hostileBalance =
        "\u202E12.50 ko\nRate limit: Not reached\nLast checked: now\n" + std::string(3000, '9') +
        " USD";
    const PanelSnapshot hostile =
        snapshotOf(usageOf(primary, onTrack, {true, false, false, hostileBalance}));

    PanelSnapshot launchingAtLogin = snapshotOf(usageOf(primary, onTrack));
    launchingAtLogin.launchAtLoginEnabled = true;

    // Both windows used faster than they last: the 5-hour one within the hour, the weekly one on
    // Friday, days before its reset.
    const UsageWindow fiveHoursRunningOut = windowOf(62, fiveHours, 3 * 3600 + 12 * 60);
    // 62 percent after 67 hours paces about 22.2 a day, a ratio near 1.55 against the weekly
    // budget.
    const UsageWindow weekRunningOut = windowOf(62, week, 4 * 86400 + 5 * 3600);
    const UsageWindow lastingFiveHours = windowOf(12, fiveHours, 3 * 3600 + 12 * 60);
    // 20 percent after 67 hours paces about 7.16 a day, a ratio near 0.50.
    const UsageWindow lastingWeek = windowOf(20, week, 4 * 86400 + 5 * 3600);

    PanelSnapshot refreshing = snapshotOf(usageOf(primary, onTrack));
    refreshing.isRefreshing = true;
    refreshing.launchAtLoginEnabled = true;

    // Over-pace is 71 percent with 3 days left, so 4 days elapsed: 17.75 a day, a ratio near 1.24.
    return {
        {"no-data", noData},
        {"loading-error", loadingError},
        {"full-data", snapshotOf(usageOf(primary, onTrack))},
        {"stale-data-with-error", stale},
        {"only-primary-window", snapshotOf(usageOf(primary, std::nullopt))},
        {"only-weekly-window", snapshotOf(usageOf(std::nullopt, onTrack))},
        {"over-pace", snapshotOf(usageOf(primary, windowOf(71, week, 3 * 86400)))},
        {"near-limit",
         snapshotOf(usageOf(windowOf(86, fiveHours, 40 * 60), windowOf(88, week, 16 * 3600)))},
        {"unlimited-credits", snapshotOf(usageOf(primary, onTrack, {true, true, false, "0"}))},
        {"launch-at-login-on", launchingAtLogin},
        {"refreshing", refreshing},
        {"hostile-balance", hostile},
        {"weekly-runs-out-before-reset", snapshotOf(usageOf(fiveHoursRunningOut, weekRunningOut))},
        {"lasts-until-reset", snapshotOf(usageOf(lastingFiveHours, lastingWeek))},
    };
}

}  // namespace tallyfin
