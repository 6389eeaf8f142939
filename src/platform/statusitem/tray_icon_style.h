#pragma once

#include <QString>

namespace tallyfin {

// What the item shows. Hosts that draw the Ayatana label beside the icon (GNOME Shell's
// AppIndicator extension) get the bar-chart symbol, so the title is not repeated; every other
// host shows only the icon, which then carries the 5-hour figure. mate-panel draws the label in
// place of the icon (its item is a GTK button, which hides its image beside any label, an empty
// one too), so it gets the figure and no label property at all.
enum class TrayIconStyle { symbol, figure, figureWithoutLabel };

// The icon that suits the host run by process `pid`, the owner of the desktop's watcher: the
// symbol for GNOME Shell, the figure without the label for MATE's panel, the figure for every
// other host and where the process cannot be told.
[[nodiscard]] TrayIconStyle trayIconStyleForProcess(uint pid);

// The same choice from the watcher's program name as /proc/<pid>/comm gives it.
[[nodiscard]] TrayIconStyle trayIconStyleForProgram(const QString& programName);

}  // namespace tallyfin
