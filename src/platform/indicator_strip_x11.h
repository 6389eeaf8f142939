#pragma once

class QWidget;

namespace tallyfin {

// Asks the window manager to leave `window` out of task bars and pagers. Only X11 has a way to
// say so; elsewhere this does nothing. Call before the window is first shown.
void keepOutOfTaskbar(QWidget& window);

}  // namespace tallyfin
