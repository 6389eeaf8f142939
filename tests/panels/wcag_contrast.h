#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

namespace tallyfin {

// WCAG 2's relative luminance of an opaque sRGB colour.
inline double relativeLuminance(const QColor& color) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

// WCAG 2's contrast ratio of two opaque colours, from 1 to 21.
inline double contrastRatio(const QColor& first, const QColor& second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// `color` drawn over the opaque `background`, blended as the painter blends it.
inline QColor over(const QColor& color, const QColor& background) {
    const float alpha = color.alphaF();
    const auto blend = [alpha](float top, float bottom) {
        return alpha * top + (1.0f - alpha) * bottom;
    };
    return QColor::fromRgbF(blend(color.redF(), background.redF()),
                            blend(color.greenF(), background.greenF()),
                            blend(color.blueF(), background.blueF()));
}

}  // namespace tallyfin
