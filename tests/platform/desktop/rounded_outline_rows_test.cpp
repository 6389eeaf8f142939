// The 1-bit outline of a rounded window: every pixel wholly inside the rounded rectangle, and no
// other, checked pixel by pixel against the geometry at the sizes and scales the app's windows
// have.
#include "platform/desktop/rounded_outline_rows.h"

#include <gtest/gtest.h>

#include <QRegion>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tallyfin {
namespace {

// Whether the point lies in the rectangle of `size` with corners of `radius`, on its edge
// included.
bool insideRoundedRect(qreal x, qreal y, QSizeF size, qreal radius) {
    constexpr qreal slack = 1e-9;
    if (x < -slack || y < -slack || x > size.width() + slack || y > size.height() + slack) {
        return false;
    }
    const qreal centreX = std::clamp(x, radius, size.width() - radius);
    const qreal centreY = std::clamp(y, radius, size.height() - radius);
    return std::hypot(x - centreX, y - centreY) <= radius + slack;
}

bool pixelWhollyInside(int x, int y, QSizeF size, qreal radius) {
    return insideRoundedRect(x, y, size, radius) && insideRoundedRect(x + 1, y, size, radius) &&
           insideRoundedRect(x, y + 1, size, radius) &&
           insideRoundedRect(x + 1, y + 1, size, radius);
}

TEST(RoundedOutlineRows, HoldsExactlyThePixelsWhollyInside) {
    struct Case {
        const char* what;
        QSizeF size;
        qreal radius;
    };
    const Case cases[] = {
        {"the panel at 1x", {290, 552}, 16},
        {"the panel at 2x", {580, 1104}, 32},
        {"the panel at 2.5x, half a pixel over", {727.5, 1380}, 40},
        {"the strip's pill at 2x", {332, 42}, 21},
        {"a pill whose radius is clamped", {166, 21}, 1000},
        {"the splash card at 1.25x", {400, 300}, 22.5},
        {"square corners", {10, 7}, 0},
        {"smaller than a pixel", {0.5, 10}, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const qreal radius = std::min({each.radius, each.size.width() / 2, each.size.height() / 2});
        const std::vector<QRect> rows = roundedOutlineRows(each.size, each.radius);
        QRegion shape;
        for (const QRect& row : rows) {
            EXPECT_FALSE(shape.intersects(row)) << "rows overlap";
            shape += row;
        }
        const int width = static_cast<int>(std::ceil(each.size.width())) + 1;
        const int height = static_cast<int>(std::ceil(each.size.height())) + 1;
        int mismatches = 0;
        for (int y = -1; y < height; ++y) {
            for (int x = -1; x < width; ++x) {
                if (shape.contains(QPoint(x, y)) != pixelWhollyInside(x, y, each.size, radius)) {
                    ++mismatches;
                }
            }
        }
        EXPECT_EQ(mismatches, 0);
        EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const QRect& a, const QRect& b) {
            return a.top() < b.top();
        }));
    }
}

// Worked by hand: a circle of radius 4 in 8 by 8 pixels. The first and last rows touch the arc
// at a single point and hold no whole pixel.
TEST(RoundedOutlineRows, MergesRowsOfEqualSpan) {
    const std::vector<QRect> expected{QRect(2, 1, 4, 1), QRect(1, 2, 6, 4), QRect(2, 6, 4, 1)};
    EXPECT_EQ(roundedOutlineRows(QSizeF(8, 8), 4), expected);
}

}  // namespace
}  // namespace tallyfin
