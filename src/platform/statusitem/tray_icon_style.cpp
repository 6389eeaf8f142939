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

// MATE's notification area runs in the panel itself, or as an applet process of its own whose
// name the kernel cuts to 15 characters.
TrayIconStyle trayIconStyleForProgram(const QString& programName) {
    if (programName == QLatin1String("gnome-shell")) {
        return TrayIconStyle::symbol;
    }
    if (programName == QLatin1String("mate-panel") ||
        programName == QLatin1String("notification-ar")) {
        return TrayIconStyle::figureWithoutLabel;
    }
    return TrayIconStyle::figure;
}

}  // namespace tallyfin
