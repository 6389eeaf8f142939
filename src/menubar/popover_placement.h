#pragma once

#include <QRect>
#include <QSize>

namespace tallyfin {

// Where a window of `size` opens for an item at `anchor`: below it and centred on it, moved
// sideways to stay a little inside `screen`, and above the anchor when there is no room below (a
// panel at the bottom of the screen).
[[nodiscard]] QRect popoverGeometry(QRect anchor, QSize size, QRect screen);

// The tallest window that fits below or above `anchor` inside `screen` as popoverGeometry places
// it; a taller panel scrolls.
[[nodiscard]] int tallestPopover(QRect anchor, QRect screen);

}  // namespace tallyfin
