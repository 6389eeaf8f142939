/*
 * Tests the tray icon pieces: figureIcon draws a figure as a square image in a given colour with a
 * dark rim, FigureIconEngine makes a QIcon paint that same image at whatever size it is asked for,
 * and trayIconStyleForProgram picks a style from a panel program's name. Two helpers scan images
 * pixel by pixel: inkOf bounds the opaque pixels near a colour, and hasDarkRim looks for any
 * fairly opaque dark pixel.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <cstdlib>

#include "platform/statusitem/figure_icon.h"
#include "platform/statusitem/figure_icon_engine.h"
#include "platform/statusitem/tray_icon_style.h"

namespace tallyfin {
namespace {

// The columns and rows that hold opaque pixels in or near `color` (edges blend into the rim), as
// a rectangle.
QRect inkOf(const QImage& image, const QColor& color) {
    // A default QRect is null, and uniting a one-pixel rect into it yields that pixel; if no pixel
    // matches, the result stays empty.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Sum of the absolute channel differences, from 0 to 765; for example, the pixel (40,
            // 200, 90) against the green (48, 209, 88) gives 8 + 9 + 2 = 19, which is close enough
            // to count as ink.
            const int distance = std::abs(pixel.red() - color.red()) +
                                 std::abs(pixel.green() - color.green()) +
                                 std::abs(pixel.blue() - color.blue());
            // An alpha of at least 200 keeps out the half-transparent pixels where the figure's
            // edges blend.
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
            // A lightness below 60 of 255, at an alpha of at least 100, counts as rim.
            if (pixel.alpha() >= 100 && pixel.lightness() < 60) {
                return true;
            }
        }
    }
    return false;
}

TEST(FigureIconTest, FillsTheSquareWithTheFigureInTheTitleColour) {
    const QColor green(0x30, 0xD1, 0x58);
    // Each size is checked with every figure.
    for (const int size : {16, 22, 24, 32, 48}) {
        // Digits span the icon; the dashes of a missing figure stay dashes, as wide as text.
        for (const auto& [figure, widthShare] : {std::pair{"73", 0.75}, std::pair{"03", 0.75},
                                                 std::pair{"100", 0.75}, std::pair{"--", 0.5}}) {
            SCOPED_TRACE(testing::Message() << size << " px, " << figure);
            const QImage icon = figureIcon(size, QString::fromLatin1(figure), green);
            EXPECT_EQ(icon.size(), QSize(size, size));
            const QRect ink = inkOf(icon, green);
            ASSERT_FALSE(ink.isEmpty());
            // The share is a minimum: at 16 px, digits need 12 columns of ink and the dashes 8.
            EXPECT_GE(ink.width(), size * widthShare);
            // The ink must stay inside the square, so no part of the figure is cut off at the
            // edge.
            EXPECT_TRUE(QRect(0, 0, size, size).contains(ink));
            EXPECT_TRUE(hasDarkRim(icon));
        }
    }
}

TEST(FigureIconTest, DigitsAreTallWhenThereAreTwo) {
    const QImage icon = figureIcon(22, QStringLiteral("73"), Qt::white);
    // At 22 px, a two-digit figure must be at least 12 rows tall, more than half the icon.
    EXPECT_GE(inkOf(icon, Qt::white).height(), 12);
}

TEST(TrayIconStyleTest, GnomeShellDrawsTheTitleBesideTheIconAndMateInItsPlace) {
    const struct {
        const char* program;
        TrayIconStyle style;
    } cases[] = {
        {"gnome-shell", TrayIconStyle::symbol},
        {"mate-panel", TrayIconStyle::figureWithoutLabel},
        {"notification-ar", TrayIconStyle::figureWithoutLabel},
        {"plasmashell", TrayIconStyle::figure},
        {"xfce4-panel", TrayIconStyle::figure},
        {"waybar", TrayIconStyle::figure},
        {"cinnamon", TrayIconStyle::figure},
        // Cinnamon's watcher, which hands the item to the panel's XApp status applet.
        {"xapp-sn-watcher", TrayIconStyle::figure},
        {"lxqt-panel", TrayIconStyle::figure},
        {"gnome-shell-x", TrayIconStyle::figure},
        {"", TrayIconStyle::figure},
    };
    for (const auto& [program, style] : cases) {
        // The names match whole: "gnome-shell-x" and the empty name both fall through to the plain
        // figure style.
        EXPECT_EQ(trayIconStyleForProgram(QString::fromLatin1(program)), style) << program;
    }
}

// A tray that embeds the app's window gives the icon its size; the figure is drawn at it.
TEST(FigureIconEngineTest, DrawsTheFigureAtTheSizeAskedFor) {
    const TrayFigure figure{QStringLiteral("8"), QColor(0xFF, 0x45, 0x3A)};
    for (const bool attention : {false, true}) {
        // The QIcon takes ownership of the engine it is built with.
        const QIcon icon(new FigureIconEngine(figure, attention));
        for (const int size : {16, 20, 26}) {
            // Converted, so that it compares pixel for pixel with the image figureIcon returns.
            const QImage drawn = icon.pixmap(QSize(size, size))
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QImage expected = attention ? attentionFigureIcon(size, figure.text, figure.color)
                                              : figureIcon(size, figure.text, figure.color);
            EXPECT_EQ(drawn, expected) << size << (attention ? " asking for attention" : "");
        }
    }
}

TEST(FigureIconEngineTest, PaintsASquareCentredInAWiderPlace) {
    const TrayFigure figure{QStringLiteral("73"), Qt::white};
    // At 40 × 20 the square is 20 px and, centred, leaves 10 px on either side, hence QRect(10, 0,
    // 20, 20) below.
    QImage canvas(40, 20, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        QIcon(new FigureIconEngine(figure, false)).paint(&painter, canvas.rect());
    }
    const QRect ink = inkOf(canvas, Qt::white);
    EXPECT_TRUE(QRect(10, 0, 20, 20).contains(ink)) << ink.x() << "," << ink.width();
    // At least 14 of the 20 columns, so the figure fills the square instead of shrinking.
    EXPECT_GE(ink.width(), 14);
}

}  // namespace
}  // namespace tallyfin
