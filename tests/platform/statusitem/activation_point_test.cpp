#include "platform/statusitem/activation_point.h"

#include <gtest/gtest.h>

#include <climits>

namespace tallyfin {
namespace {

TEST(ActivationPointTest, TakesTheReportedPointOnlyWhereTheUserCanHaveClicked) {
    const QList<QRect> screens{QRect(0, 0, 1280, 800), QRect(1280, 0, 1920, 1080)};
    const QPoint pointer(1300, 14);
    struct Case {
        const char* name;
        int x;
        int y;
        QPoint expected;
    };
    const Case cases[] = {
        {"the click itself", 1296, 10, QPoint(1296, 10)},
        {"the item's corner on the next screen", 1282, 0, QPoint(1282, 0)},
        {"a host that knows no place", 0, 0, pointer},
        {"off every screen", 1300, -40, pointer},
        // A panel at twice the app's scale reports its own points: half the real coordinates.
        {"a host at another scale", 650, 7, pointer},
        {"the largest values", INT_MAX, INT_MAX, pointer},
        {"the smallest values", INT_MIN, INT_MIN, pointer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(activationPoint(c.x, c.y, pointer, screens), c.expected);
    }
}

// Under Xwayland the pointer the app sees is where it last was over one of the app's windows.
TEST(ActivationPointTest, UnderXwaylandTakesTheReportedPointWhereverThePointerSeemsToBe) {
    const QList<QRect> screens{QRect(0, 0, 1280, 800)};
    const QPoint stalePointer(640, 400);
    EXPECT_EQ(activationPoint(917, 10, stalePointer, screens, PointerView::ownWindowsOnly),
              QPoint(917, 10));
    EXPECT_EQ(activationPoint(0, 0, stalePointer, screens, PointerView::ownWindowsOnly),
              stalePointer);
    EXPECT_EQ(activationPoint(2000, 10, stalePointer, screens, PointerView::ownWindowsOnly),
              stalePointer);
}

TEST(ActivationPointTest, KeepsEvenAPointerFarOffScreenWithinBounds) {
    const QPoint point = activationPoint(0, 0, QPoint(INT_MAX, INT_MIN), {QRect(0, 0, 800, 600)});
    EXPECT_LE(point.x(), 1 << 20);
    EXPECT_GE(point.y(), -(1 << 20));
}

}  // namespace
}  // namespace tallyfin
