#include "panels/forecast_text.h"

#include <QCoreApplication>

#include "platform/format/date_text.h"

namespace tallyfin {

std::string forecastText(std::optional<double> runsOutIn, WallTime now) {
    if (!runsOutIn) {
        return QCoreApplication::translate("Forecast", "lasts until reset").toStdString();
    }
    //: %1 is a relative phrase ("in 2 hours", "now") or a weekday and time ("Thu 3:40 PM").
    return QCoreApplication::translate("Forecast", "runs out %1")
        .arg(QString::fromStdString(upcomingMoment(*runsOutIn, now)))
        .toStdString();
}

}  // namespace tallyfin
