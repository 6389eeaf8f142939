#pragma once

#include <QDBusConnection>
#include <functional>
#include <memory>
#include <optional>

#include "menubar/window_placer.h"

namespace tallyfin {

// What places the panel in this session, if Qt's own moves are not enough: sway's IPC wherever
// sway runs (its socket is in SWAYSOCK), KWin's scripting where the app runs natively on
// Wayland in Plasma. Elsewhere the window manager puts a window where it asks to be (X11,
// Xwayland beside GNOME or KWin), or a Wayland compositor offers no way to place it (GNOME).
[[nodiscard]] std::unique_ptr<WindowPlacer> compositorWindowPlacer(
    std::function<std::optional<QDBusConnection>()> sessionBus);

}  // namespace tallyfin
