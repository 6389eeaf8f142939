#pragma once

#include <QFont>

namespace tallyfin {

// The named text styles of the panel and the cards, in device-independent pixels.
enum class TextStyle { title2, headline, body, callout, caption };

// The application's font at `pixelSize` with `weight`.
[[nodiscard]] QFont systemFont(int pixelSize, QFont::Weight weight = QFont::Normal);
[[nodiscard]] QFont textStyleFont(TextStyle style);

}  // namespace tallyfin
