/*
 * Paints an allowance bar half used and compares grabs with an elapsed mark at 25%, with one at
 * 100%, and with none. The comparison shows where the mark is drawn, and that the accessible
 * description follows the mark.
 */
#include "panels/allowance_bar.h"

#include <gtest/gtest.h>

#include <QImage>

namespace tallyfin {
namespace {

TEST(AllowanceBarTest, MarksTheElapsedShareOnlyWhenKnown) {
    AllowanceBar bar;
    bar.setUsedPercent(50);
    // At 200 pixels wide, 25% elapsed falls near x 50, inside the used half, while x 150 sits in
    // the unused half, far from any mark.
    bar.resize(200, AllowanceBar::barHeight);
    bar.setElapsedMark(WindowRowContent::ElapsedMark{25, "25% of the window elapsed"});
    const QImage marked = bar.grab().toImage();
    EXPECT_EQ(bar.accessibleDescription(), "25% of the window elapsed");
    bar.setElapsedMark(WindowRowContent::ElapsedMark{100, "100% of the window elapsed"});
    const QImage markedAtTheEnd = bar.grab().toImage();
    // Clearing the mark must also clear the accessible description that setting it filled in.
    bar.setElapsedMark(std::nullopt);
    const QImage plain = bar.grab().toImage();
    EXPECT_TRUE(bar.accessibleDescription().isEmpty());

    EXPECT_NE(marked.pixelColor(50, 3), plain.pixelColor(50, 3));
    EXPECT_EQ(marked.pixelColor(150, 3), plain.pixelColor(150, 3));
    // A whole window gone by is marked inside the bar's last pixels, not past its end.
    EXPECT_NE(markedAtTheEnd.pixelColor(199, 3), plain.pixelColor(199, 3));
}

}  // namespace
}  // namespace tallyfin
