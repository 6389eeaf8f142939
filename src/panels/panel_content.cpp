#include "panels/panel_content.h"

#include "panels/pace_color.h"
#include "platform/format/date_text.h"
#include "platform/format/one_line_text.h"

namespace tallyfin {
namespace {

std::optional<LabelledValue> creditsLine(const std::optional<Credits>& credits) {
    if (!credits) {
        return std::nullopt;
    }
    if (credits->unlimited == true) {
        return LabelledValue{"Credits: ", "Unlimited"};
    }
    if (credits->balance) {
        // The balance is the service's text, shown as written but never able to break the line,
        // reorder what is drawn around it or grow without bound.
        return LabelledValue{"Credits: ", oneLineText(*credits->balance, maxBalanceCodePoints)};
    }
    return std::nullopt;
}

std::string rateLimitLine(const RateLimit& rateLimit) {
    if (!rateLimit.limitReached) {
        return "Rate limit: Unknown";
    }
    return *rateLimit.limitReached ? "Rate limit: Reached" : "Rate limit: Not reached";
}

DetailsContent detailsOf(const CodexUsage& usage, const PanelSnapshot& snapshot) {
    DetailsContent details{
        .credits = creditsLine(usage.credits),
        .rateLimit = rateLimitLine(*usage.rateLimit),
        .lastChecked = std::nullopt,
    };
    if (snapshot.lastSuccessfulRefresh) {
        details.lastChecked =
            "Last checked: " + relativePhrase(*snapshot.lastSuccessfulRefresh, snapshot.renderedAt);
    }
    return details;
}

bool showsUsage(const std::optional<CodexUsage>& usage) {
    return usage && usage->rateLimit &&
           (usage->rateLimit->primaryWindow || usage->rateLimit->secondaryWindow);
}

}  // namespace

PanelContent buildPanelContent(const PanelSnapshot& snapshot) {
    PanelContent content;
    content.refreshing = snapshot.isRefreshing;
    content.launchAtLogin = snapshot.launchAtLoginEnabled;
    content.loginError = snapshot.launchAtLoginError;
    if (showsUsage(snapshot.usage)) {
        const RateLimit& rateLimit = *snapshot.usage->rateLimit;
        if (rateLimit.primaryWindow) {
            content.primaryRow = buildWindowRow(primaryWindowTitle, *rateLimit.primaryWindow,
                                                snapshot.now, std::nullopt, true);
        }
        if (rateLimit.secondaryWindow) {
            content.weeklyRow =
                buildWindowRow(weeklyWindowTitle, *rateLimit.secondaryWindow, snapshot.now,
                               paceColor(snapshot.weeklyPaceRatio), false);
            content.paceRow =
                buildPaceRow(snapshot.weeklyPaceRatio, snapshot.dailyPace, snapshot.dailyBudget);
        }
        content.details = detailsOf(*snapshot.usage, snapshot);
    } else {
        content.waitingText = snapshot.refreshError.value_or(loadingText);
    }
    if (snapshot.refreshError && snapshot.usage) {
        content.errorLine = snapshot.refreshError;
    }
    return content;
}

}  // namespace tallyfin
