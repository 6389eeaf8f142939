#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>

#include "platform/statusitem/figure_icon.h"
#include "platform/statusitem/tray_icon_style.h"

namespace tallyfin {
namespace {

// The columns and rows that hold opaque pixels in or near `color` (edges blend into the rim), as
// a rectangle.
QRect inkOf(const QImage& image, const QColor& color) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int distance = std::abs(pixel.red() - color.red()) +
                                 std::abs(pixel.green() - color.green()) +
                                 std::abs(pixel.blue() - color.blue());
            if (pixel.alpha() >= 200 && distance < 120) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// A rim darker than the figure keeps it apart from a light panel.
bool hasDarkRim(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() >= 100 && pixel.lightness() < 60) {
                return true;
            }
        }
    }
    return false;
}

TEST(FigureIconTest, FillsTheSquareWithTheFigureInTheTitleColour) {
    const QColor green(0x30, 0xD1, 0x58);
    for (const int size : {16, 22, 24, 32, 48}) {
        // Digits span the icon; the dashes of a missing figure stay dashes, as wide as text.
        for (const auto& [figure, widthShare] : {std::pair{"73", 0.75}, std::pair{"03", 0.75},
                                                 std::pair{"100", 0.75}, std::pair{"--", 0.5}}) {
            SCOPED_TRACE(testing::Message() << size << " px, " << figure);
            const QImage icon = figureIcon(size, QString::fromLatin1(figure), green);
            EXPECT_EQ(icon.size(), QSize(size, size));
            const QRect ink = inkOf(icon, green);
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_GE(ink.width(), size * widthShare);
            EXPECT_TRUE(QRect(0, 0, size, size).contains(ink));
            EXPECT_TRUE(hasDarkRim(icon));
        }
    }
}

TEST(FigureIconTest, DigitsAreTallWhenThereAreTwo) {
    const QImage icon = figureIcon(22, QStringLiteral("73"), Qt::white);
    EXPECT_GE(inkOf(icon, Qt::white).height(), 12);
}

TEST(TrayIconStyleTest, OnlyGnomeShellDrawsTheTitleBesideTheIcon) {
    EXPECT_EQ(trayIconStyleForProgram("gnome-shell"), TrayIconStyle::symbol);
    for (const char* program : {"plasmashell", "xfce4-panel", "waybar", "gnome-shell-x", ""}) {
        EXPECT_EQ(trayIconStyleForProgram(QString::fromLatin1(program)), TrayIconStyle::figure)
            << program;
    }
}

}  // namespace
}  // namespace tallyfin
