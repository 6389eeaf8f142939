/*
 * Paints the bar-chart symbol into a square transparent pixmap: a round-capped axis near the
 * bottom and three rounded bars above it, all scaled from the logical size.
 */
#include "platform/style/bar_chart_symbol.h"

#include <QPainter>

namespace tallyfin {

QPixmap barChartSymbol(int pixelSize, const QColor& color, qreal devicePixelRatio) {
    // The pixmap is sized in device pixels, while the painter works in logical units. A size of 16
    // at ratio 2 gives a 32-pixel pixmap drawn on a 16-unit grid.
    const int side = qRound(pixelSize * devicePixelRatio);
    QPixmap pixmap(side, side);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = pixelSize;
    const qreal stroke = s * 0.11;

    QPen axisPen(color, stroke, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(axisPen);
    const qreal axisY = s * 0.88;
    painter.drawLine(QPointF(s * 0.08, axisY), QPointF(s * 0.92, axisY));

    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const qreal barWidth = s * 0.17;
    const qreal barBottom = s * 0.74;
    const qreal radius = barWidth * 0.3;
    struct Bar {
        qreal left;
        qreal height;
    };
    // Each bar is a left edge and a height, as fractions of the side. At side 100 the middle bar
    // spans x 41.5 to 58.5 and rises from y 74 up to 10.
    for (const Bar bar : {Bar{0.16, 0.34}, Bar{0.415, 0.64}, Bar{0.67, 0.48}}) {
        const QRectF rect(s * bar.left, barBottom - s * bar.height, barWidth, s * bar.height);
        painter.drawRoundedRect(rect, radius, radius);
    }
    return pixmap;
}

}  // namespace tallyfin
