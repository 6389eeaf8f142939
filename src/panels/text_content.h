#pragma once

#include <string>

#include "panels/color_role.h"

namespace tallyfin {

enum class TextWeight { regular, semibold };

// One line of text as the panel shows it.
struct TextContent {
    std::string text;
    ColorRole color = ColorRole::primary;
    TextWeight weight = TextWeight::regular;

    bool operator==(const TextContent&) const = default;
};

}  // namespace tallyfin
