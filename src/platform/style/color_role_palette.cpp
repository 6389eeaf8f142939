/*
 * Maps each text role to a colour. The two white roles are built here from the opacity constants,
 * and the others come from SystemColor.
 */
#include "platform/style/color_role_palette.h"

#include "platform/style/system_colors.h"

namespace tallyfin {
namespace {

constexpr float primaryOpacity = 0.92f;
constexpr float secondaryEmphasis = 0.55f;

}  // namespace

QColor colorFor(ColorRole role) {
    switch (role) {
        case ColorRole::primary:
            return QColor::fromRgbF(1.0f, 1.0f, 1.0f, primaryOpacity);
        case ColorRole::secondaryText:
            // Secondary text is white at 0.92 × 0.55, about 0.51 opacity.
            return QColor::fromRgbF(1.0f, 1.0f, 1.0f, primaryOpacity * secondaryEmphasis);
        case ColorRole::secondaryLabel:
            return SystemColor::secondaryLabel();
        case ColorRole::systemOrange:
            return SystemColor::orange();
        case ColorRole::systemRed:
            return SystemColor::red();
        case ColorRole::systemGreen:
            return SystemColor::green();
    }
    // This line is reached only for a value outside the enum; it falls back to the primary colour.
    return QColor::fromRgbF(1.0f, 1.0f, 1.0f, primaryOpacity);
}

}  // namespace tallyfin
