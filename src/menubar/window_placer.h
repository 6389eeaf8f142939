#pragma once

#include <QRect>
#include <QWidget>

namespace tallyfin {

// Puts the panel's window where the compositor would not put it by itself: a Wayland compositor
// places toplevel windows as it likes, and sway centres even X11 windows that ask for a place.
class WindowPlacer {
public:
    virtual ~WindowPlacer() = default;
    // `window` is shown, or has changed its size while shown; the app would have it at
    // `geometry`, which it worked out from `anchor`, the item's place as its host reported it.
    virtual void place(QWidget& window, QRect anchor, QRect geometry) = 0;
};

}  // namespace tallyfin
