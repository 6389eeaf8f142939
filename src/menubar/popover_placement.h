#pragma once

#include <QRect>
#include <QSize>

namespace tallyfin {

// Where a window of `size` opens for an item at `anchor`: below it and centred on it, moved
// sideways to stay a little inside `screen`, and above the anchor when there is no room below (a
// panel at the bottom of the screen).
[[nodiscard]] QRect popoverGeometry(QRect anchor, QSize size, QRect screen);

}  // namespace tallyfin
