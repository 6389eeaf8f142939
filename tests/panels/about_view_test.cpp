/*
 * Checks the About card and the splash card as rendered widgets. The tests cover their size, the
 * texts they show in order, whether the support QR tile appears, how sharply the tile draws, and
 * that Close runs the dismiss callback. Each test builds the view directly, lays it out or grabs
 * it, and then inspects its children through the widget-inspection helpers.
 */
#include "panels/about_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "panels/panel_button.h"
#include "panels/qr_code_tile.h"
#include "panels/splash_screen_view.h"
#include "platform/style/qr_code_image.h"
#include "widget_inspection.h"

namespace tallyfin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Legal paragraph shared by both expected text lists; it must match the label's text exactly,
// non-breaking space included.
constexpr const char* legal =
    "Made by the Tallyfin developers.\n\nTallyfin is an independent third-party application and "
    "is not affiliated with OpenAI.\n\n\u00A9 2026 The Tallyfin developers. All rights reserved.";

// Without a support address there is nothing to scan, so the line that asks for it goes too.
TEST(AboutViewTest, QrTileAndScanForSupportShowOnlyWithASupportAddress) {
    const std::vector<std::string> withCode = {"About Tallyfin",
                                               "Your Codex usage. At a glance.",
                                               legal,
                                               "Scan for support",
                                               "Version 0.0.0",
                                               "Close"};
    const std::vector<std::string> withoutCode = {
        "About Tallyfin", "Your Codex usage. At a glance.", legal, "Version 0.0.0", "Close"};
    // Each case pairs a support URL with whether the QR tile must exist and the full list of texts
    // the card shows, in order.
    const struct {
        const char* supportUrl;
        bool tile;
        std::vector<std::string> texts;
    } cases[] = {
        {"https://tallyfin.app/support", true, withCode},
        {"", false, withoutCode},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.supportUrl);
        // Created before the view, so any Qt warning raised while building, laying out or painting
        // it is collected; the list must stay empty.
        const QtWarningCatcher catcher;
        AboutView view("0.0.0", qrCodeImage(sample.supportUrl), [] {});
        // Settles the layout so the grab happens at the card's real size; without it the width
        // check against cardWidth would see an unlaid-out size.
        view.adjustSize();
        const QImage picture = view.grab().toImage();

        EXPECT_EQ(picture.width(), AboutView::cardWidth);
        EXPECT_THAT(catcher.warnings(), IsEmpty());
        EXPECT_EQ(shownTexts(view), sample.texts);
        const auto* tile = childNamed<QrCodeTile>(view, "QR code for Tallyfin support");
        EXPECT_EQ(tile != nullptr, sample.tile);
        if (tile != nullptr) {
            EXPECT_EQ(tile->size(), QSize(166, 166));
        }
    }
}

// Grabs only the tile of a card built with a support URL, then checks its quiet border and its
// modules.
TEST(AboutViewTest, QrTileIsWhiteAroundSharpModules) {
    AboutView view("1.0.0", qrCodeImage("https://tallyfin.app/support"), [] {});
    view.adjustSize();
    auto* tile = view.findChild<QrCodeTile*>();
    ASSERT_TRUE(tile);
    const QImage picture = tile->grab().toImage();
    // Column 83 is the middle of the 166-pixel tile, and row 3 lies in its border, so this pixel
    // must be pure white.
    EXPECT_EQ(picture.pixelColor(83, 3), QColor(Qt::white));
    int grey = 0;
    // Scans row 83 from x 8 to 157, across the modules; any pixel that is neither pure white nor
    // pure black counts as grey, as smoothing or scaling would leave.
    for (int x = 8; x < 158; ++x) {
        const QColor pixel = picture.pixelColor(x, 83);
        grey += pixel != QColor(Qt::white) && pixel != QColor(Qt::black) ? 1 : 0;
    }
    EXPECT_EQ(grey, 0);
}

TEST(AboutViewTest, CloseCallsDismiss) {
    int dismissed = 0;
    // A null image is enough because only the Close button is exercised; the counter shows that
    // one click runs the callback exactly once.
    AboutView view("1.0.0", QImage(), [&dismissed] { ++dismissed; });
    auto* close = childNamed<PanelButton>(view, "Close");
    ASSERT_TRUE(close);
    close->click();
    EXPECT_EQ(dismissed, 1);
}

TEST(SplashScreenViewTest, CardShowsNameVersionAndTagline) {
    const QtWarningCatcher catcher;
    SplashScreenView view("2.3.4");
    const QImage picture = view.grab().toImage();
    // The splash card is grabbed without adjustSize and must still come out 360 by 220.
    EXPECT_EQ(picture.size(), QSize(360, 220));
    EXPECT_THAT(catcher.warnings(), IsEmpty());
    EXPECT_THAT(shownTexts(view),
                ElementsAre("Tallyfin", "Version 2.3.4", "Your Codex usage. At a glance."));
}

}  // namespace
}  // namespace tallyfin
