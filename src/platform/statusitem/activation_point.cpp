#include "platform/statusitem/activation_point.h"

#include <algorithm>
#include <cstdlib>

namespace tallyfin {
namespace {

// Far beyond any desktop, and small enough that no arithmetic on a point can overflow.
constexpr int coordinateLimit = 1 << 20;
// A host reports the item's corner or the click itself, never further from the pointer than
// a panel's thickness or so.
constexpr int nearPointer = 128;

int clamped(int value) {
    return std::clamp(value, -coordinateLimit, coordinateLimit);
}

}  // namespace

QPoint activationPoint(int x, int y, QPoint pointer, const QList<QRect>& screens,
                       PointerView view) {
    const QPoint reported(clamped(x), clamped(y));
    const QPoint near(clamped(pointer.x()), clamped(pointer.y()));
    if (reported.isNull()) {
        return near;
    }
    const bool onScreen = std::any_of(screens.begin(), screens.end(), [&](const QRect& screen) {
        return screen.contains(reported);
    });
    const bool nearTheClick =
        view == PointerView::ownWindowsOnly || (std::abs(reported.x() - near.x()) <= nearPointer &&
                                                std::abs(reported.y() - near.y()) <= nearPointer);
    return onScreen && nearTheClick ? reported : near;
}

}  // namespace tallyfin
