#include "panels/limit_notice_text.h"

#include <string>

#include "panels/panel_content.h"
#include "platform/format/countdown_formatter.h"
#include "platform/format/whole_number.h"

namespace tallyfin {
namespace {

std::string figuresOf(const LimitAlert& alert) {
    if (!alert.window) {
        return {};
    }
    std::string figures;
    if (alert.remainingPercent) {
        figures = wholeNumberText(*alert.remainingPercent) + "% left";
    }
    if (alert.secondsToReset) {
        figures += (figures.empty() ? "resets in " : ", resets in ") +
                   CountdownFormatter::string(*alert.secondsToReset);
    }
    const std::string title =
        alert.window == AllowanceWindow::fiveHour ? primaryWindowTitle : weeklyWindowTitle;
    return figures.empty() ? title : title + ": " + figures;
}

std::string summaryOf(const LimitAlert& alert) {
    switch (alert.kind) {
        case LimitAlert::Kind::runningLow:
            return "Codex allowance running low";
        case LimitAlert::Kind::limitReached:
            return "Codex usage limit reached";
        case LimitAlert::Kind::allowanceReset:
            return alert.window == AllowanceWindow::weekly ? "Your weekly allowance has reset."
                                                           : "Your 5-hour allowance has reset.";
    }
    return {};
}

// One topic per window, so that a window's later notice (its limit, then its reset) takes the place
// of the one before.
std::string topicOf(const LimitAlert& alert) {
    if (!alert.window) {
        return "limit";
    }
    return alert.window == AllowanceWindow::fiveHour ? "5-hour" : "weekly";
}

}  // namespace

DesktopNotice limitNotice(const LimitAlert& alert) {
    const DesktopNotice::Urgency urgency = alert.kind == LimitAlert::Kind::limitReached
                                               ? DesktopNotice::Urgency::critical
                                               : DesktopNotice::Urgency::normal;
    return {summaryOf(alert), figuresOf(alert), urgency, topicOf(alert)};
}

}  // namespace tallyfin
