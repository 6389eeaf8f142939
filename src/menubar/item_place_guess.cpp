#include "menubar/item_place_guess.h"

#include <algorithm>

namespace tallyfin {
namespace {

// About one tray icon, so that the panel centred on it ends up against the screen's edge.
constexpr int itemWidth = 24;

}  // namespace

QRect itemPlaceGuess(QRect screen, QRect workArea, Qt::LayoutDirection direction) {
    int right = std::min(screen.right(), workArea.right());
    int left = std::max(screen.left(), right - itemWidth + 1);
    if (direction == Qt::RightToLeft) {
        left = std::max(screen.left(), workArea.left());
        right = std::min(screen.right(), left + itemWidth - 1);
    }
    if (workArea.bottom() < screen.bottom() && workArea.top() <= screen.top()) {
        return QRect(QPoint(left, workArea.bottom() + 1), QPoint(right, screen.bottom()));
    }
    const int bandBottom = std::max(screen.top(), workArea.top() - 1);
    return QRect(QPoint(left, screen.top()), QPoint(right, bandBottom));
}

}  // namespace tallyfin
