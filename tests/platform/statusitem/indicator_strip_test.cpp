// The strip where the desktop has no tray, offscreen: what shows when the pointer rests on it and
// when it is right-clicked comes in the app's dark look, not in Qt's pale yellow and light grey.
#include "platform/statusitem/indicator_strip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QHash>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QToolTip>
#include <algorithm>
#include <vector>

#include "private_session_bus.h"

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

// i3 gives a dock window the screen's width: the pill stands at the right end, the panel opens
// under it, and a click anywhere on the window is a click on the strip.
TEST_F(IndicatorStripLook, StretchedByAWindowManagerItKeepsThePillAtTheRightEnd) {
    std::vector<QRect> anchors;
    strip_.setClickHandler([&](QRect anchor) { anchors.push_back(anchor); });
    const QSize pill = strip_.sizeHint();
    strip_.setGeometry(0, 0, 1280, pill.height());

    const QRect anchor = strip_.anchorRect();
    EXPECT_EQ(anchor, QRect(strip_.mapToGlobal(QPoint(1280 - pill.width(), 0)), pill));
    // The title's orange is in the pill, and the rest of the band is dark.
    const QImage picture = strip_.grab().toImage();
    const QImage band = picture.copy(0, 0, 1280 - pill.width(), pill.height());
    EXPECT_LT(lightestOf(band), 0.3f);
    EXPECT_GT(lightestOf(picture.copy(1280 - pill.width(), 0, pill.width(), pill.height())), 0.45f);

    const QPoint leftEnd(3, pill.height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, leftEnd, strip_.mapToGlobal(leftEnd),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, leftEnd, strip_.mapToGlobal(leftEnd),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&strip_, &press);
    QApplication::sendEvent(&strip_, &release);
    EXPECT_EQ(anchors, std::vector<QRect>{anchor});
}

// A window manager's close button and a minimize would leave the app with no figures anywhere.
// The close is not refused: Qt's quit closes every window and gives up on one that refuses.
TEST_F(IndicatorStripLook, ComesBackAfterAWindowManagerClosesOrMinimizesIt) {
    ASSERT_TRUE(strip_.isVisible());
    EXPECT_TRUE(strip_.close());
    EXPECT_TRUE(waitFor([&] { return strip_.isVisible(); }));

    strip_.showMinimized();
    EXPECT_TRUE(waitFor([&] { return !strip_.isMinimized() && strip_.isVisible(); }));

    strip_.hide();
    strip_.reveal();
    EXPECT_TRUE(strip_.isVisible());
}

TEST_F(IndicatorStripLook, ShowsNoTooltipWhileThePanelIsOpen) {
    strip_.setPanelShown(true);
    EXPECT_TRUE(strip_.toolTip().isEmpty());
    strip_.setToolTip(QStringLiteral("The latest refresh failed."));
    EXPECT_TRUE(strip_.toolTip().isEmpty());
    strip_.setPanelShown(false);
    EXPECT_EQ(strip_.toolTip(), QStringLiteral("The latest refresh failed."));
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
