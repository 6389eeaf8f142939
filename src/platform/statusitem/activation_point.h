#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace tallyfin {

// Where the pointer is as the app sees it: everywhere on an X server, only over the app's own
// windows under Xwayland (elsewhere it keeps the last place it saw).
enum class PointerView { everywhere, ownWindowsOnly };

// Where the user clicked a status notifier item whose host reported (x, y). Any bus client may
// call with any values, so they are clamped before use. Hosts send (0, 0) when they do not know
// the place, and a host that scales differently from the app sends points in its own scale;
// a point off every screen, or far from a pointer the app sees everywhere, therefore gives way to
// the pointer, which has just clicked the item.
[[nodiscard]] QPoint activationPoint(int x, int y, QPoint pointer, const QList<QRect>& screens,
                                     PointerView view = PointerView::everywhere);

}  // namespace tallyfin
