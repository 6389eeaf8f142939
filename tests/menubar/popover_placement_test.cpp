/*
 * Checks popoverGeometry and tallestPopover, which place a panel of a given size next to an anchor
 * rectangle inside a screen rectangle. The expected points fit a 4-pixel gap from the anchor and a
 * 6-pixel margin from the screen edges. The panel is centred on the anchor's centre as QRect
 * reports it. It opens below when it fits, above otherwise, and is clamped to the top margin when
 * neither side has room.
 */
#include "menubar/popover_placement.h"

#include <gtest/gtest.h>

#include <climits>

namespace tallyfin {
namespace {

TEST(PopoverGeometry, OpensBelowTheAnchorAndStaysOnScreen) {
    const QRect screen(0, 0, 1280, 800);
    const QSize size(290, 520);
    struct Case {
        const char* name;
        QRect anchor;
        QPoint expected;
    };
    // Worked example for the first case: QRect(500, 0, 100, 24) has centre x 549, and 549 minus
    // half of 290 gives 404; its lower edge 24 plus 4 gives 28. The bottom case opens above
    // instead: 776 - 4 - 520 = 252.
    const Case cases[] = {
        {"centred below", QRect(500, 0, 100, 24), QPoint(404, 28)},
        {"pushed left at the right edge", QRect(1100, 6, 170, 22), QPoint(984, 32)},
        {"pushed right at the left edge", QRect(0, 0, 40, 24), QPoint(6, 28)},
        {"above a panel at the bottom", QRect(600, 776, 30, 24), QPoint(469, 252)},
        {"a clicked point", QRect(700, 10, 1, 1), QPoint(555, 15)},
        {"no room either way", QRect(600, 300, 10, 10), QPoint(459, 6)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect geometry = popoverGeometry(c.anchor, size, screen);
        EXPECT_EQ(geometry.size(), size);
        EXPECT_EQ(geometry.topLeft(), c.expected);
        EXPECT_TRUE(screen.contains(geometry));
    }
}

// The anchor may come from any bus client's numbers.
TEST(PopoverGeometry, StaysOnScreenForAnchorsAtTheEndsOfTheRange) {
    const QRect screen(0, 0, 1280, 800);
    // Each anchor lies at an end of int's range or spans all of it, so only containment in the
    // screen is checked, not a position.
    for (const QRect& anchor : {QRect(QPoint(INT_MAX - 1, INT_MAX - 1), QSize(1, 1)),
                                QRect(QPoint(INT_MIN, INT_MIN), QSize(1, 1)),
                                QRect(QPoint(INT_MIN, 0), QPoint(INT_MAX, 10))}) {
        EXPECT_TRUE(screen.contains(popoverGeometry(anchor, QSize(290, 520), screen)));
    }
}

TEST(PopoverGeometry, TheTallestWindowFitsOnTheRoomierSide) {
    const QRect screen(0, 0, 1280, 800);
    struct Case {
        const char* name;
        QRect anchor;
        int expected;
    };
    // Worked numbers: below the top item the room runs from 28 + 4 = 32 down to 800 - 6 = 794,
    // giving 762. Above the bottom item it runs from 6 up to 776 - 4 = 772, giving 766. For the
    // point at y 300, below gives 489 while above gives only 290.
    const Case cases[] = {
        {"below an item at the top", QRect(1100, 6, 170, 22), 762},
        {"above an item at the bottom", QRect(600, 776, 30, 24), 766},
        {"below a point in the upper half", QRect(700, 300, 1, 1), 489},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int tallest = tallestPopover(c.anchor, screen);
        EXPECT_EQ(tallest, c.expected);
        const QRect placed = popoverGeometry(c.anchor, QSize(290, tallest), screen);
        EXPECT_TRUE(screen.contains(placed));
        // A panel of the full tallest height must neither leave the screen nor cover the anchor,
        // so the gap is part of the room counted above.
        EXPECT_FALSE(placed.intersects(c.anchor));
    }
}

TEST(PopoverGeometry, KeepsToTheScreenItIsOn) {
    const QRect rightScreen(1280, 0, 1920, 1080);
    // The screen starts at x 1280, so the right limit is 1280 + 1920 - 6 - 290 = 2904 rather than
    // a limit taken from x 0.
    const QRect geometry = popoverGeometry(QRect(3150, 0, 40, 24), QSize(290, 520), rightScreen);
    EXPECT_EQ(geometry.topLeft(), QPoint(2904, 28));
}

}  // namespace
}  // namespace tallyfin
