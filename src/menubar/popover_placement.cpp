#include "menubar/popover_placement.h"

#include <algorithm>

namespace tallyfin {
namespace {

constexpr int gap = 4;
constexpr int screenMargin = 6;

}  // namespace

QRect popoverGeometry(QRect anchor, QSize size, QRect screen) {
    const int centredX = anchor.center().x() - size.width() / 2;
    const QRect area = screen.adjusted(screenMargin, screenMargin, -screenMargin, -screenMargin);
    const int x = std::max(area.left(), std::min(centredX, area.right() + 1 - size.width()));
    int y = anchor.bottom() + 1 + gap;
    if (y + size.height() > area.bottom() + 1) {
        y = anchor.top() - gap - size.height();
    }
    y = std::max(area.top(), std::min(y, area.bottom() + 1 - size.height()));
    return {QPoint(x, y), size};
}

}  // namespace tallyfin
