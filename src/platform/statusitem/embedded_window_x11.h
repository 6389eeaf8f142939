#pragma once

#include <QRect>
#include <QSize>
#include <optional>

namespace tallyfin {

// Where on screen the app's window of `size` (device-independent) that another program's window
// holds is: the icon an X11 system tray embedded. Qt counts the position of such a window twice
// when it maps it to the screen, so the X server is asked. None off X11 or when no such window
// is there.
[[nodiscard]] std::optional<QRect> embeddedWindowGeometry(QSize size);

}  // namespace tallyfin
