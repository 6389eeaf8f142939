#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace tallyfin {

// The status item's icon where the desktop shows no title beside it: `figure` as digits filling a
// `pixelSize` square in `color`, with a dark rim so that it reads on light and dark panels alike.
[[nodiscard]] QImage figureIcon(int pixelSize, const QString& figure, const QColor& color);

// The same figure over a red bar along the bottom edge: the icon of an item that asks for
// attention, which tells that an allowance is nearly spent even while the figure itself, the
// 5-hour one, has plenty left.
[[nodiscard]] QImage attentionFigureIcon(int pixelSize, const QString& figure, const QColor& color);

}  // namespace tallyfin
