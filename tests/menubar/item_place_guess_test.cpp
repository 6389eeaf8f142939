/*
 * Checks itemPlaceGuess, which guesses the tray item's rectangle from a screen, its work area and
 * the layout direction, and where popoverGeometry then opens a 290 by 520 panel for that guess.
 * Each case is one desktop's panel layout.
 */
#include "menubar/item_place_guess.h"

#include <gtest/gtest.h>

#include "menubar/popover_placement.h"

namespace tallyfin {
namespace {

// Trays sit at the end of a panel where reading ends: the right end, and the left end on a
// right-to-left desktop, which mirrors its panels.
TEST(ItemPlaceGuess, TheEndOfThePanelThatCutsTheWorkAreaWhereReadingEnds) {
    const QSize panel(290, 520);
    constexpr Qt::LayoutDirection ltr = Qt::LeftToRight;
    constexpr Qt::LayoutDirection rtl = Qt::RightToLeft;
    const struct {
        const char* desktop;
        Qt::LayoutDirection direction;
        QRect screen;
        QRect workArea;
        // The guess is 24 wide at the reading end, spanning the strip the work area leaves free.
        // With a top bar the work area starts at y 32, so the guess is (1896, 0, 24, 32). A bottom
        // panel gives y 1036 and height 1080 − 1036 = 44. With no panel, the height is 1.
        QRect guess;
        // Where the panel opens for the guess, inside the work area as the panel's window does.
        QPoint panelAt;
    } cases[] = {
        {"a bar along the top (GNOME, Xfce)", ltr, QRect(0, 0, 1920, 1080),
         QRect(0, 32, 1920, 1048), QRect(1896, 0, 24, 32), QPoint(1624, 38)},
        {"a panel along the bottom (Plasma, Cinnamon, LXQt)", ltr, QRect(0, 0, 1920, 1080),
         QRect(0, 0, 1920, 1036), QRect(1896, 1036, 24, 44), QPoint(1624, 510)},
        {"a top bar and a dock on the left (Ubuntu)", ltr, QRect(0, 0, 1920, 1080),
         QRect(64, 32, 1856, 1048), QRect(1896, 0, 24, 32), QPoint(1624, 38)},
        {"panels along the top and the bottom (MATE)", ltr, QRect(0, 0, 1920, 1080),
         QRect(0, 24, 1920, 1032), QRect(1896, 0, 24, 24), QPoint(1624, 30)},
        {"no panel at all", ltr, QRect(0, 0, 1280, 800), QRect(0, 0, 1280, 800),
         QRect(1256, 0, 24, 1), QPoint(984, 6)},
        {"a second screen with a top bar", ltr, QRect(1920, 0, 2560, 1440),
         QRect(1920, 27, 2560, 1413), QRect(4456, 0, 24, 27), QPoint(4184, 33)},
        {"right to left: a bar along the top", rtl, QRect(0, 0, 1920, 1080),
         QRect(0, 32, 1920, 1048), QRect(0, 0, 24, 32), QPoint(6, 38)},
        {"right to left: a panel along the bottom", rtl, QRect(0, 0, 1920, 1080),
         QRect(0, 0, 1920, 1036), QRect(0, 1036, 24, 44), QPoint(6, 510)},
        {"right to left: a second screen with a top bar", rtl, QRect(1920, 0, 2560, 1440),
         QRect(1920, 27, 2560, 1413), QRect(1920, 0, 24, 27), QPoint(1926, 33)},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.desktop);
        const QRect guess = itemPlaceGuess(sample.screen, sample.workArea, sample.direction);
        EXPECT_EQ(guess, sample.guess);
        // For the top bar, the right edge is 1896 + 24 = 1920, so x = 1920 − 290 − 6 = 1624 and y
        // = 32 + 6 = 38. For the bottom panel, y = 1036 − 520 − 6 = 510.
        EXPECT_EQ(popoverGeometry(guess, panel, sample.workArea).topLeft(), sample.panelAt);
    }
}

}  // namespace
}  // namespace tallyfin
