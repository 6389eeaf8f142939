#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace tallyfin {

// Where the user clicked a status notifier item whose host reported (x, y). Any bus client may
// call with any values, so they are clamped before use. Hosts send (0, 0) when they do not know
// the place, and a host that scales differently from the app sends points in its own scale;
// a point off every screen or far from the pointer therefore gives way to the pointer, which has
// just clicked the item.
[[nodiscard]] QPoint activationPoint(int x, int y, QPoint pointer, const QList<QRect>& screens);

}  // namespace tallyfin
