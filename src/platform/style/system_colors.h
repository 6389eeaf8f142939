#pragma once

#include <QColor>

namespace tallyfin::SystemColor {

// The desktop's accent colours in their dark variants; the panel and cards are always dark.
QColor red();
QColor orange();
QColor green();
QColor blue();
// Text colours of a dark surface: primary label and the fixed secondary label colour.
QColor label();
QColor secondaryLabel();

}  // namespace tallyfin::SystemColor
