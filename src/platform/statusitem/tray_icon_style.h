#pragma once

#include <QDBusConnection>
#include <QString>

#include "platform/statusitem/status_notifier_item.h"

namespace tallyfin {

// The icon that suits the host of the watcher on `bus`: the symbol for GNOME Shell, whose
// AppIndicator extension draws the title beside the icon, the figure for every other host.
[[nodiscard]] TrayIconStyle trayIconStyleFor(const QDBusConnection& bus, const QString& watcher);

// The same choice from the watcher's program name as /proc/<pid>/comm gives it.
[[nodiscard]] TrayIconStyle trayIconStyleForProgram(const QString& programName);

}  // namespace tallyfin
