/*
 * A QIconEngine that draws the figure icon afresh at each requested size instead of scaling one
 * image. Both `paint` and `pixmap` go through `image`, which chooses the attention or the plain
 * drawing. `clone` copies the figure and the flag, so that copies of the icon draw the same thing.
 */
#include "platform/statusitem/figure_icon_engine.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "platform/statusitem/figure_icon.h"

namespace tallyfin {

FigureIconEngine::FigureIconEngine(TrayFigure figure, bool needsAttention)
    : figure_(std::move(figure)), needsAttention_(needsAttention) {}

// A square as large as the rectangle allows, centred in it, drawn in the painter's own pixels.
void FigureIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/,
                             QIcon::State /*state*/) {
    const int side = std::min(rect.width(), rect.height());
    if (side <= 0) {
        return;
    }
    // Drawn in device pixels. Example: a 22×16 rectangle at ratio 2 gives side 16, a 32-pixel
    // image shown at 16 logical pixels, and an offset of 3 to centre it.
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1;
    QImage drawn = image(static_cast<int>(std::lround(side * ratio)));
    drawn.setDevicePixelRatio(ratio);
    const QRect square(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2,
                       side, side);
    painter->drawImage(square, drawn);
}

QPixmap FigureIconEngine::pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) {
    // No device pixel ratio is applied here; the square takes the shorter side, and an empty size
    // gives a null pixmap.
    const int side = std::min(size.width(), size.height());
    return side > 0 ? QPixmap::fromImage(image(side)) : QPixmap();
}

QIconEngine* FigureIconEngine::clone() const {
    return new FigureIconEngine(figure_, needsAttention_);
}

QImage FigureIconEngine::image(int pixelSize) const {
    return needsAttention_ ? attentionFigureIcon(pixelSize, figure_.text, figure_.color)
                           : figureIcon(pixelSize, figure_.text, figure_.color);
}

}  // namespace tallyfin
