#pragma once

#include <QWidget>

namespace tallyfin {

// Asks the X11 window manager to leave `window` out of task managers and pagers. A tool
// window's type is not enough for every one of them (KWin lists it, also through Xwayland).
// Call it while the native window exists and is not mapped yet, as from showEvent(); the
// states are added to those already set. Does nothing off X11.
void leaveOffTaskbarAndPager(QWidget& window);

}  // namespace tallyfin
