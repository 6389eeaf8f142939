#pragma once

#include <string>

#include "platform/style/color_role.h"

namespace tallyfin {

enum class TextWeight { regular, semibold };

// One line of text as the panel shows it.
struct TextContent {
    std::string text;
    ColorRole color = ColorRole::primary;
    TextWeight weight = TextWeight::regular;

    bool operator==(const TextContent&) const = default;
};

// A line of the app's own words followed by text from outside the app, which the panel keeps to
// one row by cutting `value` in the middle where the line is too wide.
struct LabelledValue {
    std::string label;
    std::string value;

    bool operator==(const LabelledValue&) const = default;
};

}  // namespace tallyfin
