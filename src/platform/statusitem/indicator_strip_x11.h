#pragma once

#include <QRect>

class QScreen;
class QWidget;

namespace tallyfin {

// Asks the window manager to treat `window` as a small panel of the desktop: a dock window on
// every workspace, left out of task bars and pagers. Only X11 has a way to say so; elsewhere this
// does nothing. Call before the window is first shown.
void makeDesktopPanel(QWidget& window);

// Reserves the band from the top of the screen down to the bottom of `band` (in the window's own
// coordinates on screen, device-independent) across its width, so that maximized windows sit
// below it. An empty `band` gives the space back.
void reserveTopBand(QWidget& window, QRect band);

// The part of `screen` that the desktop's panels leave free. That is the work area the window
// manager reports; one that reports none (awesome) still has its panels reserve their bands with
// struts, so there it is what the struts of the other shown windows leave free, counted as a
// window manager counts them. The strut of `window` itself does not count.
QRect freeArea(const QScreen& screen, const QWidget& window);

}  // namespace tallyfin
