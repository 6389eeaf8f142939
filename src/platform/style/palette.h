#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include "platform/style/color_role.h"

// Every colour the app draws in. Its surfaces are dark whatever the desktop's appearance, so the
// accents are the desktop's in their dark variants, and text is white at some opacity.
namespace tallyfin::Palette {

// The accents.
QColor red();
QColor orange();
QColor green();
QColor blue();

// Text on the dark surfaces: the panel's default (white at 92 %), the same at secondary emphasis,
// the status title's neutral colour (white at 85 %), and the desktop's fixed secondary label.
QColor textPrimary();
QColor textSecondary();
QColor label();
QColor secondaryLabel();
// White at `opacity`, for the text and lines of the About and splash cards.
QColor whiteAt(float opacity);

// The cards: the diagonal gradient from the top left to the bottom right, the blue glow of the
// cards and the app's symbol at `opacity`, the shadow a card casts, and lines drawn on them.
QColor cardGradientStart();
QColor cardGradientEnd();
QColor glow(qreal opacity);
QColor cardShadow();
QColor divider();
QColor barTrack();
QColor scrollBarHandle();

// The panel's and the cards' own controls, made for their dark background: a switch's track
// stands out from the card by 3:1 on or off, and a button's title from its fill by 4.5:1 at rest,
// under the pointer and pressed.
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

// The indicator strip, a pill of its own on whatever lies below it, the dark rim that keeps the
// tray icon's figure legible on light and dark panels alike, and the white tile under the QR code
// that cameras need to read it.
QColor stripFill();
QColor stripOutline();
QColor iconRim();
QColor qrCodeTile();

// The colour of a role of the panel's text.
[[nodiscard]] QColor colorFor(ColorRole role);

// The dark colour scheme of the panel and the cards as Qt's palette: buttons, toggles and text
// take dark-surface colours, with the primary text colour as the default.
[[nodiscard]] QPalette darkPalette();

// `color` as a style sheet writes it: "rgba(255, 255, 255, 0.35)".
[[nodiscard]] QString styleSheetColor(const QColor& color);

}  // namespace tallyfin::Palette
