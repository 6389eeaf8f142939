#include "platform/statusitem/tray_icon_style.h"

#include <QFile>

namespace tallyfin {

TrayIconStyle trayIconStyleForProcess(uint pid) {
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly)) {
        return TrayIconStyle::figure;
    }
    return trayIconStyleForProgram(QString::fromUtf8(comm.read(64)).trimmed());
}

TrayIconStyle trayIconStyleForProgram(const QString& programName) {
    return programName == QLatin1String("gnome-shell") ? TrayIconStyle::symbol
                                                       : TrayIconStyle::figure;
}

}  // namespace tallyfin
