#pragma once

#include <QWidget>

namespace tallyfin {

// The app's bar-chart symbol in system blue with a blue glow of `glowRadius`, as the About and
// splash cards show it.
[[nodiscard]] QWidget* makeGlowingSymbol(int pixelSize, qreal glowRadius, QWidget* parent);

}  // namespace tallyfin
