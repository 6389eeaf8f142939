#pragma once

#include <QRect>
#include <QSizeF>
#include <vector>

namespace tallyfin {

// A rectangle of `size` with corners of `radius` (both in device pixels, where the size need not
// be whole), as the whole pixels that lie entirely inside it: the outline of a 1-bit shape mask
// that leaves out every pixel the painted edge covers only in part, so that no half-transparent
// pixel shows where nothing blends it. Rows of equal span are merged, top to bottom; the radius
// is kept within half the shorter side.
[[nodiscard]] std::vector<QRect> roundedOutlineRows(QSizeF size, qreal radius);

}  // namespace tallyfin
