/*
 * Returns fixed colours for the accents and the text. The two text colours carry partial alpha, so
 * they blend with the surface beneath them.
 */
#include "platform/style/system_colors.h"

namespace tallyfin::SystemColor {

QColor red() {
    return QColor(0xFF, 0x45, 0x3A);
}
QColor orange() {
    return QColor(0xFF, 0x9F, 0x0A);
}
QColor green() {
    return QColor(0x30, 0xD1, 0x58);
}
QColor blue() {
    return QColor(0x0A, 0x84, 0xFF);
}
QColor label() {
    return QColor::fromRgbF(1.0f, 1.0f, 1.0f, 0.85f);
}
QColor secondaryLabel() {
    return QColor::fromRgbF(235.0f / 255, 235.0f / 255, 245.0f / 255, 0.6f);
}

}  // namespace tallyfin::SystemColor
