#pragma once

#include <QPalette>

namespace tallyfin {

// The dark colour scheme of the panel and the cards, whatever the desktop's setting: buttons,
// toggles and text take dark-surface colours, with white at 92 % as the default text colour.
[[nodiscard]] QPalette darkPalette();

}  // namespace tallyfin
