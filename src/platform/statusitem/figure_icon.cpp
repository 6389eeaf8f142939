#include "platform/statusitem/figure_icon.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/style/palette.h"

namespace tallyfin {
namespace {

// The digits take nearly the whole width and stay short of the full height, so that two digits
// are as tall as the square allows and three still fit.
constexpr qreal widthShare = 0.96;
constexpr qreal heightShare = 0.72;

QPainterPath digitsPath(const QString& figure) {
    QFont font;
    font.setPixelSize(100);
    font.setWeight(QFont::Bold);
    QPainterPath path;
    path.addText(0, 0, font, figure);
    return path;
}

QImage drawnFigure(int pixelSize, const QString& figure, const QColor& color, bool marked) {
    QImage image(pixelSize, pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QPainterPath path = digitsPath(figure);
    const QRectF bounds = path.boundingRect();
    // Sized as digits of the same count would be, so that "--" keeps the look of dashes.
    const QRectF digits = digitsPath(QString(figure.size(), QLatin1Char('0'))).boundingRect();
    if (bounds.isEmpty() || digits.isEmpty()) {
        return image;
    }
    const qreal side = pixelSize;
    const qreal rim = std::max(1.0, side / 14);
    const qreal barThickness = std::max(2.0, side / 8);
    // A marked figure keeps clear of the bar, a little smaller where the square demands it.
    const qreal height =
        marked ? std::min(side * heightShare, side - barThickness - 4 * rim) : side * heightShare;
    const qreal scale = std::min(side * widthShare / digits.width(), height / digits.height());
    QTransform placement;
    placement.translate(side / 2, marked ? (side - barThickness - rim) / 2 : side / 2);
    placement.scale(scale, scale);
    placement.translate(-bounds.center().x(), -bounds.center().y());
    const QPainterPath placed = placement.map(path);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(
        placed, QPen(Palette::iconRim(), 2 * rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(placed, color);
    if (marked) {
        // Along the bottom edge, with the digits' dark rim.
        const QRectF bar(rim, side - barThickness - rim / 2, side - 2 * rim, barThickness);
        painter.setPen(QPen(Palette::iconRim(), rim));
        painter.setBrush(Palette::red());
        painter.drawRect(bar);
    }
    return image;
}

}  // namespace

QImage figureIcon(int pixelSize, const QString& figure, const QColor& color) {
    return drawnFigure(pixelSize, figure, color, false);
}

QImage attentionFigureIcon(int pixelSize, const QString& figure, const QColor& color) {
    return drawnFigure(pixelSize, figure, color, true);
}

}  // namespace tallyfin
