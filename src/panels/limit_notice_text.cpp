#include "panels/limit_notice_text.h"

#include <QCoreApplication>
#include <string>

#include "panels/panel_content.h"
#include "platform/format/countdown_formatter.h"
#include "platform/format/percent_text.h"

namespace tallyfin {
namespace {

std::string figuresOf(const LimitAlert& alert) {
    if (!alert.window) {
        return {};
    }
    const QString left = alert.remainingPercent
                             ? QString::fromStdString(percentText(*alert.remainingPercent))
                             : QString();
    const QString countdown =
        alert.secondsToReset
            ? QString::fromStdString(CountdownFormatter::string(*alert.secondsToReset))
            : QString();
    QString figures;
    if (alert.remainingPercent && alert.secondsToReset) {
        //: %1 is the share left, such as "8%"; %2 the time left, such as "1h 12m".
        figures =
            QCoreApplication::translate("Notice", "%1 left, resets in %2").arg(left, countdown);
    } else if (alert.remainingPercent) {
        //: %1 is the share left, such as "8%".
        figures = QCoreApplication::translate("Notice", "%1 left").arg(left);
    } else if (alert.secondsToReset) {
        //: %1 is the time left, such as "1h 12m".
        figures = QCoreApplication::translate("Notice", "resets in %1").arg(countdown);
    }
    const QString title = panelText(alert.window == AllowanceWindow::fiveHour ? primaryWindowTitle
                                                                              : weeklyWindowTitle);
    if (figures.isEmpty()) {
        return title.toStdString();
    }
    //: %1 is the allowance ("5-hour allowance"), %2 its figures ("8% left, resets in 1h 12m").
    return QCoreApplication::translate("Notice", "%1: %2").arg(title, figures).toStdString();
}

std::string summaryOf(const LimitAlert& alert) {
    switch (alert.kind) {
        case LimitAlert::Kind::runningLow:
            return QCoreApplication::translate("Notice", "Codex allowance running low")
                .toStdString();
        case LimitAlert::Kind::limitReached:
            return QCoreApplication::translate("Notice", "Codex usage limit reached").toStdString();
        case LimitAlert::Kind::allowanceReset:
            return (alert.window == AllowanceWindow::weekly
                        ? QCoreApplication::translate("Notice", "Your weekly allowance has reset.")
                        : QCoreApplication::translate("Notice", "Your 5-hour allowance has reset."))
                .toStdString();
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
