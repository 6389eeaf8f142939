#include "platform/statusitem/tray_icon_style.h"

#include <QDBusConnectionInterface>
#include <QFile>

namespace tallyfin {

TrayIconStyle trayIconStyleFor(const QDBusConnection& bus, const QString& watcher) {
    QDBusConnectionInterface* interface = bus.interface();
    if (interface == nullptr) {
        return TrayIconStyle::figure;
    }
    const QDBusReply<uint> pid = interface->servicePid(watcher);
    if (!pid.isValid()) {
        return TrayIconStyle::figure;
    }
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid.value()));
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
