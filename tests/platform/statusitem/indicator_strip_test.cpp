// The strip where the desktop has no tray, offscreen: what shows when the pointer rests on it and
// when it is right-clicked comes in the app's dark look, not in Qt's pale yellow and light grey.
#include "platform/statusitem/indicator_strip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QHash>
#include <QHelpEvent>
#include <QImage>
#include <QScreen>
#include <QToolTip>
#include <algorithm>

namespace tallyfin {
namespace {

StyledTitle orangeTitle() {
    StyledTitle styled{{}, QColor(0xFF, 0x9F, 0x0A), {"73", QColor(0xFF, 0x9F, 0x0A)}};
    for (const QChar character : QStringLiteral("Codex H73%/D15%/W56%")) {
        styled.runs.push_back({QString(character), styled.baseColor});
    }
    return styled;
}

StatusMenu appMenu() {
    using Kind = StatusMenuEntry::Kind;
    return {{
        {Kind::action, QStringLiteral("Codex H73%/D15%/W56%"), false, false, 0},
        {Kind::action, QStringLiteral("Show Usage"), true, false, 1},
        {Kind::action, QStringLiteral("Quit"), true, false, 2},
    }};
}

// The shown top-level window that inherits `className`, if any.
QWidget* shownWindowOf(const char* className) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->inherits(className)) {
            return window;
        }
    }
    return nullptr;
}

float lightestOf(const QImage& image) {
    float lightest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            lightest = std::max(lightest, image.pixelColor(x, y).lightnessF());
        }
    }
    return lightest;
}

// The colour that most of the picture's pixels have.
QColor backgroundOf(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    return QColor::fromRgb(most.key());
}

class IndicatorStripLook : public testing::Test {
protected:
    void SetUp() override {
        strip_.setTitle(orangeTitle());
        strip_.setToolTip(QStringLiteral("Tallyfin — Your Codex usage. At a glance."));
        strip_.setMenu(appMenu());
    }

    void TearDown() override {
        QToolTip::hideText();
        if (QWidget* menu = shownWindowOf("QMenu")) {
            menu->close();
        }
    }

    IndicatorStrip strip_;
};

TEST_F(IndicatorStripLook, ItsTooltipIsDarkWithLightText) {
    const QPoint inside = strip_.rect().center();
    QHelpEvent hover(QEvent::ToolTip, inside, strip_.mapToGlobal(inside));
    QApplication::sendEvent(&strip_, &hover);

    QWidget* tip = shownWindowOf("QTipLabel");
    ASSERT_NE(tip, nullptr);
    const QImage picture = tip->grab().toImage();
    EXPECT_LT(backgroundOf(picture).lightnessF(), 0.2f);
    EXPECT_GT(lightestOf(picture), 0.8f);
}

TEST_F(IndicatorStripLook, ItsMenuIsDarkWithLightText) {
    const QPoint inside = strip_.rect().center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, inside, strip_.mapToGlobal(inside));
    QApplication::sendEvent(&strip_, &rightClick);

    QWidget* menu = shownWindowOf("QMenu");
    ASSERT_NE(menu, nullptr);
    const QImage picture = menu->grab().toImage();
    EXPECT_LT(backgroundOf(picture).lightnessF(), 0.2f);
    EXPECT_GT(lightestOf(picture), 0.8f);
}

// Trays sit where reading ends: the strip goes to the top right, and to the top left under a
// right-to-left language, whose desktops mirror their panels.
TEST(IndicatorStripPlace, AtTheEndOfTheTopWhereReadingEnds) {
    const struct {
        Qt::LayoutDirection direction;
        bool atLeft;
    } cases[] = {{Qt::LeftToRight, false}, {Qt::RightToLeft, true}};
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.atLeft ? "right to left" : "left to right");
        QGuiApplication::setLayoutDirection(sample.direction);
        IndicatorStrip strip;
        strip.setTitle(orangeTitle());
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect place = strip.frameGeometry();
        const int leftGap = place.left() - area.left();
        const int rightGap = area.right() - place.right();
        EXPECT_EQ(leftGap < rightGap, sample.atLeft);
        EXPECT_LT(std::min(leftGap, rightGap), 20);
        EXPECT_LT(place.top() - area.top(), 20);
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace
}  // namespace tallyfin
