// Contrast of the panel's and the About card's colours against their dark background, as WCAG 2
// measures it: 4.5:1 for text, 3:1 for what identifies a control and its state. Each colour is
// measured over the lightest pixel of the card where content sits (the glow and the light end of
// the gradient), the least contrast it can have.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <functional>

#include "panel_snapshots.h"
#include "panels/about_view.h"
#include "panels/usage_panel_view.h"
#include "platform/style/palette.h"
#include "platform/style/qr_code_image.h"
#include "wcag_contrast.h"
#include "widget_inspection.h"

namespace tallyfin {
namespace {

constexpr double text = 4.5;
constexpr double control = 3.0;

// The lightest pixel of `card`'s own background inside `margin`, its content drawn away.
QColor lightestBackground(QWidget& card, int margin) {
    card.adjustSize();
    QImage image(card.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    card.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    QColor lightest = Qt::black;
    for (int y = margin; y < image.height() - margin; ++y) {
        for (int x = margin; x < image.width() - margin; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (relativeLuminance(pixel) > relativeLuminance(lightest)) {
                lightest = pixel;
            }
        }
    }
    return lightest;
}

QColor panelBackground() {
    UsagePanelView panel({[] {}, [](bool) {}, [] {}, [] {}});
    panel.setContent(buildPanelContent(snapshotAt(WallTime{}, std::nullopt)));
    return lightestBackground(panel, 14);
}

struct Pair {
    const char* name;
    double least;
    std::function<QColor(const QColor& background)> foreground;
    std::function<QColor(const QColor& background)> background;
};

std::function<QColor(const QColor&)> onCard(QColor color) {
    return [color](const QColor& background) { return over(color, background); };
}

std::function<QColor(const QColor&)> bareCard() {
    return [](const QColor& background) { return background; };
}

std::function<QColor(const QColor&)> onFill(QColor color, QColor fill) {
    return [color, fill](const QColor& background) { return over(color, over(fill, background)); };
}

TEST(ContrastTest, PanelColoursStandOutFromTheCard) {
    const QColor background = panelBackground();
    ASSERT_GT(relativeLuminance(background), relativeLuminance(QColor(0x0A, 0x0D, 0x14)));
    using namespace Palette;
    const Pair pairs[] = {
        {"primary text", text, onCard(colorFor(ColorRole::primary)), bareCard()},
        {"secondary text", text, onCard(colorFor(ColorRole::secondaryText)), bareCard()},
        {"secondary label", text, onCard(colorFor(ColorRole::secondaryLabel)), bareCard()},
        {"orange text", text, onCard(colorFor(ColorRole::systemOrange)), bareCard()},
        {"red text", text, onCard(colorFor(ColorRole::systemRed)), bareCard()},
        {"green text", text, onCard(colorFor(ColorRole::systemGreen)), bareCard()},
        {"button text", text, onFill(controlText(), buttonFill()), onCard(buttonFill())},
        {"hovered button text", text, onFill(controlText(), buttonFillHovered()),
         onCard(buttonFillHovered())},
        {"pressed button text", text, onFill(controlText(), buttonFillPressed()),
         onCard(buttonFillPressed())},
        {"switch off", control, onCard(switchTrackOff()), bareCard()},
        {"switch on", control, onCard(switchTrackOn()), bareCard()},
        {"knob on the off track", control, onCard(switchKnob()), onCard(switchTrackOff())},
        {"knob on the on track", control, onCard(switchKnob()), onCard(switchTrackOn())},
        {"focus ring", control, onCard(focusRing()), bareCard()},
        {"tooltip text", text, onFill(toolTipText(), toolTipBase()), onCard(toolTipBase())},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        EXPECT_GE(contrastRatio(pair.foreground(background), pair.background(background)),
                  pair.least);
    }
}

// Every text of the About card, in the colour its label draws it.
TEST(ContrastTest, AboutCardTextsStandOutFromTheCard) {
    AboutView about("1.0.0", qrCodeImage("https://tallyfin.app/support"), [] {});
    const QColor background = lightestBackground(about, 24);
    const auto labels = about.findChildren<QLabel*>();
    ASSERT_GE(labels.size(), 5);
    for (const QLabel* label : labels) {
        SCOPED_TRACE(label->text().toStdString());
        const QColor color = label->palette().color(QPalette::WindowText);
        EXPECT_GE(contrastRatio(over(color, background), background), text);
    }
    EXPECT_GE(contrastRatio(over(Palette::focusRing(), background), background), control);
}

}  // namespace
}  // namespace tallyfin
