#pragma once

#include <QPainter>
#include <QRectF>

namespace tallyfin {

// Draws the keyboard focus as a ring along the inside of `outline`, a rounded rectangle of
// `radius`.
void paintFocusRing(QPainter& painter, const QRectF& outline, qreal radius);

// Gives the app's tooltips the cards' dark look instead of the desktop's. Qt keeps one palette for
// all tooltips; every surface of the app is dark, so all of them follow.
void useDarkToolTips();

}  // namespace tallyfin
