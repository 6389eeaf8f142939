/*
 * Draws two small line symbols into square pixmaps: a warning triangle with an exclamation mark,
 * and a circle with an i. Each one starts as a transparent pixmap from blankSymbol, sized in
 * device pixels. It is then painted in logical coordinates given as fractions of pixelSize, so the
 * proportions hold at any size and pixel ratio.
 */
#include "platform/style/panel_symbols.h"

#include <QPainter>
#include <QPainterPath>

namespace tallyfin {
namespace {

QPixmap blankSymbol(int pixelSize, qreal devicePixelRatio) {
    // The backing side is in device pixels: pixelSize 16 at ratio 1.5 gives 24. Setting the ratio
    // next keeps the painters drawing in the 16-unit logical space.
    const int side = qRound(pixelSize * devicePixelRatio);
    QPixmap pixmap(side, side);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new QPixmap holds undefined pixels, so it is cleared before anything is drawn on it.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

QPixmap warningTriangleSymbol(int pixelSize, const QColor& color, qreal devicePixelRatio) {
    QPixmap pixmap = blankSymbol(pixelSize, devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = pixelSize;
    // Every coordinate is a fraction of the logical side s; for s = 20 the outline stroke is 1.8
    // pixels wide.
    const qreal stroke = s * 0.09;

    QPainterPath triangle;
    triangle.moveTo(s * 0.5, s * 0.1);
    triangle.lineTo(s * 0.94, s * 0.88);
    triangle.lineTo(s * 0.06, s * 0.88);
    triangle.closeSubpath();
    painter.setPen(QPen(color, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(triangle);

    painter.setPen(QPen(color, stroke * 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(s * 0.5, s * 0.38), QPointF(s * 0.5, s * 0.6));
    // With a round cap a point is drawn as a dot one stroke wide, forming the mark's dot below the
    // bar.
    painter.drawPoint(QPointF(s * 0.5, s * 0.74));
    return pixmap;
}

QPixmap infoCircleSymbol(int pixelSize, const QColor& color, qreal devicePixelRatio) {
    QPixmap pixmap = blankSymbol(pixelSize, devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = pixelSize;
    const qreal stroke = s * 0.08;

    painter.setPen(QPen(color, stroke));
    painter.setBrush(Qt::NoBrush);
    // Inset by one stroke on every side, so the pen, which is centred on the outline, stays inside
    // the pixmap.
    painter.drawEllipse(QRectF(stroke, stroke, s - 2 * stroke, s - 2 * stroke));

    painter.setPen(QPen(color, stroke * 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(s * 0.5, s * 0.46), QPointF(s * 0.5, s * 0.72));
    painter.drawPoint(QPointF(s * 0.5, s * 0.3));
    return pixmap;
}

}  // namespace tallyfin
