#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace tallyfin {

// The colours of the panel's and the cards' own controls, made for their dark background: a
// switch's track stands out from the card by 3:1 on or off, and a button's title from its fill
// by 4.5:1 at rest, under the pointer and pressed.
namespace ControlColor {

QColor buttonFill();
QColor buttonFillHovered();
QColor buttonFillPressed();
QColor buttonFillDisabled();
QColor buttonBorder();
QColor buttonBorderDisabled();
// The titles of buttons and the labels of switches.
QColor controlText();
QColor controlTextDisabled();
// The round background of a button that shows only a symbol, while the pointer is over it.
QColor plainButtonHovered();
QColor plainButtonPressed();
QColor switchTrackOff();
QColor switchTrackOn();
QColor switchKnob();
QColor focusRing();
QColor toolTipBase();
QColor toolTipText();

}  // namespace ControlColor

// Draws the keyboard focus as a ring along the inside of `outline`, a rounded rectangle of
// `radius`.
void paintFocusRing(QPainter& painter, const QRectF& outline, qreal radius);

// Gives the app's tooltips the cards' dark look instead of the desktop's. Qt keeps one palette for
// all tooltips; every surface of the app is dark, so all of them follow.
void useDarkToolTips();

}  // namespace tallyfin
