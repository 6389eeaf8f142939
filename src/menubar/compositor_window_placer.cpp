/*
 * Chooses a window placer from the session's environment. Sway's IPC is used whenever SWAYSOCK is
 * set, KWin scripting over the session bus for native Wayland under Plasma, and none otherwise.
 */
#include "menubar/compositor_window_placer.h"

#include <QGuiApplication>

#include "menubar/kwin_window_placer.h"
#include "menubar/sway_window_placer.h"

namespace tallyfin {

std::unique_ptr<WindowPlacer> compositorWindowPlacer(
    std::function<std::optional<QDBusConnection>()> sessionBus) {
    const QString swaySocket = qEnvironmentVariable("SWAYSOCK");
    if (!swaySocket.isEmpty()) {
        return std::make_unique<SwayWindowPlacer>(swaySocket);
    }
    const bool nativeWayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    // XDG_CURRENT_DESKTOP is a colon-separated list, so "KDE" must match a whole entry, not part
    // of one.
    const bool plasma = qEnvironmentVariable("XDG_CURRENT_DESKTOP")
                            .split(QLatin1Char(':'))
                            .contains(QLatin1String("KDE"));
    if (nativeWayland && plasma) {
        return std::make_unique<KWinWindowPlacer>(std::move(sessionBus));
    }
    return nullptr;
}

}  // namespace tallyfin
