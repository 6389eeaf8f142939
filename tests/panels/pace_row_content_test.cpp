/*
 * Checks how buildPaceRow turns a weekly pace ratio, a daily pace and a daily budget into a
 * coloured verdict and a daily line. The table sits on the ratio boundaries and on the rounding of
 * the two percentages.
 */
#include "panels/pace_row_content.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tallyfin {
namespace {

TEST(PaceRowContentTest, VerdictAndDailyLineFollowTheRatio) {
    // The smallest double above 1.1: 1.1 itself is still "Near limit", and only ratios strictly
    // above it are "Over pace".
    const double justOver = std::nextafter(1.1, 2.0);
    const struct {
        const char* name;
        std::optional<double> ratio;
        std::optional<double> pace;
        std::optional<double> budget;
        std::optional<TextContent> verdict;
        TextContent dailyLine;
    } cases[] = {
        {"over pace",
         justOver,
         20,
         14.2857,
         TextContent{"Over pace", ColorRole::systemRed, TextWeight::semibold},
         {"Daily pace: 20% / 14% budget", ColorRole::systemRed, TextWeight::regular}},
        {"exactly 1.1",
         1.1,
         15.7,
         14.2857,
         TextContent{"Near limit", ColorRole::systemOrange, TextWeight::semibold},
         {"Daily pace: 16% / 14% budget", ColorRole::systemOrange, TextWeight::regular}},
        {"exactly 0.9",
         0.9,
         12.5,
         14.2857,
         TextContent{"On track", ColorRole::systemGreen, TextWeight::semibold},
         {"Daily pace: 13% / 14% budget", ColorRole::systemGreen, TextWeight::regular}},
        {"12.49 rounds down",
         0.5,
         12.49,
         14.2857,
         TextContent{"On track", ColorRole::systemGreen, TextWeight::semibold},
         {"Daily pace: 12% / 14% budget", ColorRole::systemGreen, TextWeight::regular}},
        {"no budget",
         std::nullopt,
         12.5,
         std::nullopt,
         std::nullopt,
         {"Daily pace unavailable", ColorRole::secondaryText, TextWeight::regular}},
        {"no pace",
         std::nullopt,
         std::nullopt,
         14.2857,
         std::nullopt,
         {"Daily pace unavailable", ColorRole::secondaryText, TextWeight::regular}},
        {"percent signs stay text",
         0.5,
         1e30,
         14.2857,
         TextContent{"On track", ColorRole::systemGreen, TextWeight::semibold},
         {"Daily pace: 9223372036854775807% / 14% budget", ColorRole::systemGreen,
          TextWeight::regular}},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        const auto row = buildPaceRow(sample.ratio, sample.pace, sample.budget);
        EXPECT_EQ(row.verdict, sample.verdict);
        EXPECT_EQ(row.dailyLine, sample.dailyLine);
    }
}

}  // namespace
}  // namespace tallyfin
