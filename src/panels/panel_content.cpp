/*
 * Turns one PanelSnapshot into the PanelContent the panel draws, deciding which rows, details and
 * messages appear. Every word is translated through the "Panel" context of the loaded catalogue.
 * buildPanelContent is the entry point; the helpers above it build the details lines and translate
 * the service's messages. Usage is shown only when a rate limit with at least one window is
 * present. Otherwise the waiting text takes its place: the refresh error when there is one, or the
 * loading text.
 */
#include "panels/panel_content.h"

#include <QCoreApplication>

#include "panels/message_text.h"
#include "panels/pace_color.h"
#include "platform/format/date_text.h"
#include "platform/format/one_line_text.h"

namespace tallyfin {
namespace {

std::string creditsLabel() {
    //: Followed by the credits balance, or by "Unlimited".
    return QCoreApplication::translate("Panel", "Credits: ").toStdString();
}

// No credits, or credits with neither unlimited set to true nor a balance, give no line. Unlimited
// wins over any balance.
std::optional<LabelledValue> creditsLine(const std::optional<Credits>& credits) {
    if (!credits) {
        return std::nullopt;
    }
    if (credits->unlimited == true) {
        return LabelledValue{creditsLabel(),
                             QCoreApplication::translate("Panel", "Unlimited").toStdString()};
    }
    if (credits->balance) {
        // The balance is the service's text, shown as written but never able to break the line,
        // reorder what is drawn around it or grow without bound.
        return LabelledValue{creditsLabel(), oneLineText(*credits->balance, maxBalanceCodePoints)};
    }
    return std::nullopt;
}

// limitReached has three states: absent reads "Unknown", true reads "Reached" and false reads "Not
// reached".
std::string rateLimitLine(const RateLimit& rateLimit) {
    if (!rateLimit.limitReached) {
        return QCoreApplication::translate("Panel", "Rate limit: Unknown").toStdString();
    }
    return (*rateLimit.limitReached
                ? QCoreApplication::translate("Panel", "Rate limit: Reached")
                : QCoreApplication::translate("Panel", "Rate limit: Not reached"))
        .toStdString();
}

// Precondition: usage.rateLimit must be present, because it is dereferenced unchecked;
// buildPanelContent only calls this after showsUsage has confirmed it.
DetailsContent detailsOf(const CodexUsage& usage, const PanelSnapshot& snapshot) {
    DetailsContent details{
        .credits = creditsLine(usage.credits),
        .rateLimit = rateLimitLine(*usage.rateLimit),
        .lastChecked = std::nullopt,
    };
    // The phrase appears only after at least one successful refresh. It is measured from
    // renderedAt rather than from the panel's `now`.
    if (snapshot.lastSuccessfulRefresh) {
        //: %1 is a relative phrase such as "5 minutes ago" or "now".
        details.lastChecked = QCoreApplication::translate("Panel", "Last checked: %1")
                                  .arg(QString::fromStdString(relativePhrase(
                                      *snapshot.lastSuccessfulRefresh, snapshot.renderedAt)))
                                  .toStdString();
    }
    return details;
}

// A rate limit with neither window counts as no usage, so the waiting text is shown instead of
// empty rows.
bool showsUsage(const std::optional<CodexUsage>& usage) {
    return usage && usage->rateLimit &&
           (usage->rateLimit->primaryWindow || usage->rateLimit->secondaryWindow);
}

std::optional<std::string> translatedMessage(const std::optional<std::string>& english) {
    if (!english) {
        return std::nullopt;
    }
    return messageText(*english);
}

}  // namespace

QString panelText(const char* english) {
    return QCoreApplication::translate("Panel", english);
}

PanelContent buildPanelContent(const PanelSnapshot& snapshot) {
    PanelContent content;
    content.refreshing = snapshot.isRefreshing;
    content.launchAtLogin = snapshot.launchAtLoginEnabled;
    content.loginError = translatedMessage(snapshot.launchAtLoginError);
    if (showsUsage(snapshot.usage)) {
        const RateLimit& rateLimit = *snapshot.usage->rateLimit;
        if (rateLimit.primaryWindow) {
            content.primaryRow =
                buildWindowRow(panelText(primaryWindowTitle).toStdString(),
                               *rateLimit.primaryWindow, snapshot.now, std::nullopt, true);
        }
        if (rateLimit.secondaryWindow) {
            // Only the weekly row is tinted by the pace colour. The pace row is tied to the weekly
            // window, so without a secondary window there is no pace row even when a pace exists.
            content.weeklyRow = buildWindowRow(panelText(weeklyWindowTitle).toStdString(),
                                               *rateLimit.secondaryWindow, snapshot.now,
                                               paceColor(snapshot.weeklyPaceRatio), false);
            content.paceRow =
                buildPaceRow(snapshot.weeklyPaceRatio, snapshot.dailyPace, snapshot.dailyBudget);
        }
        content.details = detailsOf(*snapshot.usage, snapshot);
    } else {
        // Without usage, a refresh error replaces the loading text, so a failed first fetch never
        // reads as "Loading".
        content.waitingText = snapshot.refreshError ? messageText(*snapshot.refreshError)
                                                    : panelText(loadingText).toStdString();
    }
    // The condition checks for usage, not for showsUsage, so a failed refresh keeps the last usage
    // on screen with the error on its own line beneath the rows.
    if (snapshot.refreshError && snapshot.usage) {
        content.errorLine = messageText(*snapshot.refreshError);
    }
    return content;
}

}  // namespace tallyfin
