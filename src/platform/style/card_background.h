#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace tallyfin {

// Where the blue glow of a dark card sits and how far it reaches.
struct CardGlow {
    enum class Anchor { topLeading, topCenter, center };
    Anchor anchor;
    qreal opacity;  // of system blue at the glow's centre
    qreal radius;   // where it has faded out completely
};

// The cards' text colour: white at an opacity, whatever the system's appearance.
inline QColor whiteAt(float opacity) {
    return QColor::fromRgbF(1.0f, 1.0f, 1.0f, opacity);
}

// Fills `rect` with the cards' dark diagonal gradient and the glow, clipped to a rounded
// rectangle of `cornerRadius`. The painter's clip is left as it was.
void paintCardBackground(QPainter& painter, const QRectF& rect, const CardGlow& glow,
                         qreal cornerRadius);

}  // namespace tallyfin
