#pragma once

namespace tallyfin {

// The colours the panel draws text in, by role; Palette::colorFor() gives the actual colours.
enum class ColorRole {
    primary,         // the panel's default: white at 92 %
    secondaryText,   // the default colour at secondary emphasis
    secondaryLabel,  // the desktop's fixed secondary label colour
    systemOrange,
    systemRed,
    systemGreen,
};

}  // namespace tallyfin
