/*
 * Paints the dark cards: a diagonal gradient clipped to a rounded rectangle and, for a full card,
 * a blue radial glow laid over it in the same shape. Both entry points save and restore the
 * painter, so pen, brush and render hints come back as they were.
 */
#include "platform/style/card_background.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "platform/style/palette.h"

namespace tallyfin {
namespace {

// The glow keeps its full strength out to here before it fades.
constexpr qreal glowInnerRadius = 8.0;

// The glow's centre is either the card's top-left corner, the middle of its top edge, or its
// middle. The trailing return serves only an enum value outside the three.
QPointF glowCentre(const QRectF& rect, CardGlow::Anchor anchor) {
    switch (anchor) {
        case CardGlow::Anchor::topLeading:
            return rect.topLeft();
        case CardGlow::Anchor::topCenter:
            return {rect.center().x(), rect.top()};
        case CardGlow::Anchor::center:
            return rect.center();
    }
    return rect.center();
}

QPainterPath roundedRect(const QRectF& rect, qreal cornerRadius) {
    QPainterPath shape;
    shape.addRoundedRect(rect, cornerRadius, cornerRadius);
    return shape;
}

void fillWithGradient(QPainter& painter, const QRectF& rect, const QPainterPath& shape) {
    QLinearGradient diagonal(rect.topLeft(), rect.bottomRight());
    diagonal.setColorAt(0.0, Palette::cardGradientStart());
    diagonal.setColorAt(1.0, Palette::cardGradientEnd());
    painter.fillPath(shape, diagonal);
}

}  // namespace

void paintCardBackground(QPainter& painter, const QRectF& rect, const CardGlow& glow,
                         qreal cornerRadius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const QPainterPath shape = roundedRect(rect, cornerRadius);
    fillWithGradient(painter, rect, shape);

    const QColor inner = Palette::glow(glow.opacity);
    QColor outer = inner;
    // This is the same blue at zero alpha, so the glow fades to transparent in its own hue.
    outer.setAlphaF(0.0f);
    QRadialGradient light(glowCentre(rect, glow.anchor), glow.radius);
    light.setColorAt(0.0, inner);
    // The inner colour holds out to glowInnerRadius before fading. With a radius of 200, this stop
    // sits at 0.04. The radius must exceed glowInnerRadius for the stop to fall inside the
    // gradient's 0 to 1 range.
    light.setColorAt(glowInnerRadius / glow.radius, inner);
    light.setColorAt(1.0, outer);
    painter.fillPath(shape, light);

    painter.restore();
}

void paintCardBackdrop(QPainter& painter, const QRectF& rect, qreal cornerRadius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    fillWithGradient(painter, rect, roundedRect(rect, cornerRadius));
    painter.restore();
}

}  // namespace tallyfin
