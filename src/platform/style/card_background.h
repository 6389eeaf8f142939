#pragma once

#include <QPainter>
#include <QRectF>

namespace tallyfin {

// Where the blue glow of a dark card sits and how far it reaches.
struct CardGlow {
    enum class Anchor { topLeading, topCenter, center };
    Anchor anchor;
    qreal opacity;  // of the glow at its centre
    qreal radius;   // where it has faded out completely
};

// Fills `rect` with the cards' dark diagonal gradient and the glow, clipped to a rounded
// rectangle of `cornerRadius`. The painter's clip is left as it was.
void paintCardBackground(QPainter& painter, const QRectF& rect, const CardGlow& glow,
                         qreal cornerRadius);

// The gradient alone, for the part of a card's window that the card does not cover.
void paintCardBackdrop(QPainter& painter, const QRectF& rect, qreal cornerRadius);

}  // namespace tallyfin
