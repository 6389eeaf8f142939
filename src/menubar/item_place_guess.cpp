#include "menubar/item_place_guess.h"

#include <algorithm>

namespace tallyfin {
namespace {

// About one tray icon, so that the panel centred on it ends up against the screen's right edge.
constexpr int itemWidth = 24;

}  // namespace

QRect itemPlaceGuess(QRect screen, QRect workArea) {
    const int right = std::min(screen.right(), workArea.right());
    const int left = std::max(screen.left(), right - itemWidth + 1);
    if (workArea.bottom() < screen.bottom() && workArea.top() <= screen.top()) {
        return QRect(QPoint(left, workArea.bottom() + 1), QPoint(right, screen.bottom()));
    }
    const int bandBottom = std::max(screen.top(), workArea.top() - 1);
    return QRect(QPoint(left, screen.top()), QPoint(right, bandBottom));
}

}  // namespace tallyfin
