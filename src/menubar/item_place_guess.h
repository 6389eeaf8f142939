#pragma once

#include <QRect>

namespace tallyfin {

// Where a status notifier item most likely is before its host has said so: hosts report a place
// only when they activate the item, and the protocol has no way to ask. GNOME, Plasma, Xfce,
// Cinnamon, MATE and LXQt all keep the tray at the right end of a panel along the top or the
// bottom of the screen, and a panel leaves the desktop's work area short of the screen's edge.
// So the guess is the right end of the band between the screen's edge and the work area: at the
// bottom when the work area stops short of it there, else at the top. Both in global coordinates.
// A right-to-left desktop mirrors its panels, so there the tray and the guess are at the left end.
[[nodiscard]] QRect itemPlaceGuess(QRect screen, QRect workArea, Qt::LayoutDirection direction);

}  // namespace tallyfin
