#include "platform/desktop/rounded_outline_rows.h"

#include <algorithm>
#include <cmath>

namespace tallyfin {
namespace {

// Keeps a corner that lies exactly on the arc inside despite rounding.
constexpr qreal tolerance = 1e-9;

// How far in from the side the arc of a corner of `radius` runs at `depth` below its top.
qreal arcInset(qreal radius, qreal depth) {
    if (depth >= radius) {
        return 0;
    }
    const qreal rise = radius - depth;
    return radius - std::sqrt(std::max<qreal>(0, radius * radius - rise * rise));
}

}  // namespace

std::vector<QRect> roundedOutlineRows(QSizeF size, qreal radius) {
    std::vector<QRect> rows;
    const int columns = static_cast<int>(std::floor(size.width() + tolerance));
    const int lines = static_cast<int>(std::floor(size.height() + tolerance));
    if (columns <= 0 || lines <= 0) {
        return rows;
    }
    radius = std::clamp<qreal>(radius, 0, std::min(size.width(), size.height()) / 2);
    for (int y = 0; y < lines; ++y) {
        // The pixel's edge nearer the window's top or bottom edge meets the arc first.
        const qreal depth = std::min<qreal>(y, size.height() - (y + 1));
        const qreal inset = arcInset(radius, depth);
        const int first = static_cast<int>(std::ceil(inset - tolerance));
        const int end =
            std::min(columns, static_cast<int>(std::floor(size.width() - inset + tolerance)));
        if (end <= first) {
            continue;
        }
        if (!rows.empty() && rows.back().left() == first && rows.back().right() == end - 1 &&
            rows.back().bottom() == y - 1) {
            rows.back().setBottom(y);
        } else {
            rows.emplace_back(first, y, end - first, 1);
        }
    }
    return rows;
}

}  // namespace tallyfin
