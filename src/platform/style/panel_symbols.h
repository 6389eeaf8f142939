#pragma once

#include <QColor>
#include <QPixmap>

namespace tallyfin {

// Stand-ins for the "exclamationmark.triangle" and "info.circle" system symbols, drawn at
// `pixelSize` square in `color`, transparent elsewhere.
[[nodiscard]] QPixmap warningTriangleSymbol(int pixelSize, const QColor& color,
                                            qreal devicePixelRatio = 1.0);
[[nodiscard]] QPixmap infoCircleSymbol(int pixelSize, const QColor& color,
                                       qreal devicePixelRatio = 1.0);

}  // namespace tallyfin
