// The gallery's states of the forecast, drawn as the panel draws them.
#include "panel_samples.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "panels/allowance_bar.h"
#include "panels/usage_panel_view.h"
#include "widget_inspection.h"

namespace tallyfin {
namespace {

using testing::IsSupersetOf;

// An unknown name yields a default snapshot instead of failing here. A renamed sample then shows
// up as missing texts in the assertions.
PanelSnapshot sampleNamed(const std::string& name) {
    const auto samples = panelSamples();
    const auto found =
        std::find_if(samples.begin(), samples.end(),
                     [&name](const PanelSample& sample) { return sample.name == name; });
    return found != samples.end() ? found->snapshot : PanelSnapshot{};
}

// The columns in which two pictures of a bar differ.
std::vector<int> differingColumns(const QImage& one, const QImage& other) {
    std::vector<int> columns;
    // Compares only the overlapping area of the two pictures. The break records each column once,
    // at its first differing pixel.
    for (int x = 0; x < std::min(one.width(), other.width()); ++x) {
        for (int y = 0; y < std::min(one.height(), other.height()); ++y) {
            if (one.pixel(x, y) != other.pixel(x, y)) {
                columns.push_back(x);
                break;
            }
        }
    }
    return columns;
}

TEST(PanelSamplesTest, ForecastStatesShowTheirLinesAndMarks) {
    const struct {
        const char* name;
        std::vector<std::string> forecasts;
        std::vector<std::string> elapsed;  // the bars' descriptions, top to bottom
    } cases[] = {
        {"weekly-runs-out-before-reset",
         {"At this pace: runs out in 1 hour", "At this pace: runs out Fri 3:33\u202FPM"},
         {"36% of the window elapsed", "40% of the window elapsed"}},
        {"lasts-until-reset",
         {"At this pace: lasts until reset", "At this pace: lasts until reset"},
         {"36% of the window elapsed", "40% of the window elapsed"}},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        UsagePanelView view({[] {}, [](bool) {}, [] {}, [] {}});
        // The catcher is created before setContent, so warnings raised while the content is built
        // and laid out are collected.
        const QtWarningCatcher catcher;
        view.setContent(buildPanelContent(sampleNamed(sample.name)));
        // adjustSize gives the bars their real width before they are grabbed and before the mark
        // position is computed from that width.
        view.adjustSize();
        EXPECT_THAT(shownTexts(view), IsSupersetOf(sample.forecasts));

        std::vector<std::string> descriptions;
        for (AllowanceBar* bar : view.findChildren<AllowanceBar*>()) {
            descriptions.push_back(bar->accessibleDescription().toStdString());
            // The mark is a thin line where the window stands: all the bar shows beyond the
            // allowance.
            const QImage marked = bar->grab().toImage();
            // Grabbing again without the elapsed mark leaves only the mark's own columns differing
            // between the two pictures.
            bar->setElapsedMark(std::nullopt);
            const std::vector<int> mark = differingColumns(marked, bar->grab().toImage());
            ASSERT_THAT(mark.size(), testing::AllOf(testing::Ge(2u), testing::Le(3u)));
            // stod reads the leading number of the description. For example, "36% of the window
            // elapsed" gives 36, so on a 200 px bar the mark must start within 2 px of x = 72.
            const double percent = std::stod(descriptions.back());
            EXPECT_NEAR(mark.front(), bar->width() * percent / 100, 2);
        }
        EXPECT_EQ(descriptions, sample.elapsed);
        EXPECT_THAT(catcher.warnings(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace tallyfin
