/*
 * Places a popover window next to an anchor rectangle inside a screen, keeping a margin from the
 * screen's edges and a gap from the anchor. Both functions clamp the anchor's coordinates first,
 * so the sums that follow stay in range.
 */
#include "menubar/popover_placement.h"

#include <algorithm>

namespace tallyfin {
namespace {

constexpr int gap = 4;
constexpr int screenMargin = 6;
// Far beyond any screen; an anchor within it leaves the sums below far from overflowing.
constexpr int coordinateLimit = 1 << 20;

QRect bounded(QRect rect) {
    const auto clamp = [](int value) {
        return std::clamp(value, -coordinateLimit, coordinateLimit);
    };
    return QRect(QPoint(clamp(rect.left()), clamp(rect.top())),
                 QPoint(clamp(rect.right()), clamp(rect.bottom())));
}

}  // namespace

QRect popoverGeometry(QRect anchor, QSize size, QRect screen) {
    anchor = bounded(anchor);
    const int centredX = anchor.center().x() - size.width() / 2;
    const QRect area = screen.adjusted(screenMargin, screenMargin, -screenMargin, -screenMargin);
    // Example: on a screen 1920 wide, area.right() is 1913; a 300-wide window centred at x 1850
    // would start at 1700, and it is pulled back to 1614. The outer max wins when the window is
    // wider than the area, pinning it to the left margin.
    const int x = std::max(area.left(), std::min(centredX, area.right() + 1 - size.width()));
    int y = anchor.bottom() + 1 + gap;
    if (y + size.height() > area.bottom() + 1) {
        y = anchor.top() - gap - size.height();
    }
    y = std::max(area.top(), std::min(y, area.bottom() + 1 - size.height()));
    return {QPoint(x, y), size};
}

int tallestPopover(QRect anchor, QRect screen) {
    anchor = bounded(anchor);
    const QRect area = screen.adjusted(screenMargin, screenMargin, -screenMargin, -screenMargin);
    const int below = area.bottom() - (anchor.bottom() + gap);
    const int above = (anchor.top() - gap) - area.top();
    // The result is never below 1, so a cramped screen still gives a usable height.
    return std::max({1, below, above});
}

}  // namespace tallyfin
