#pragma once

#include <QColor>
#include <QPixmap>

namespace tallyfin {

// The app's bar-chart symbol (stands in for the "chart.bar.xaxis" system symbol), drawn at
// `pixelSize` square in `color` with a semibold-like stroke, transparent elsewhere.
[[nodiscard]] QPixmap barChartSymbol(int pixelSize, const QColor& color,
                                     qreal devicePixelRatio = 1.0);

}  // namespace tallyfin
