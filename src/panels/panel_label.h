#pragma once

#include <QLabel>
#include <optional>
#include <string>

#include "panels/color_role.h"
#include "panels/text_content.h"

namespace tallyfin {

// A label in the app's font at `pixelSize`, drawn in `color`.
[[nodiscard]] QLabel* makeLabel(int pixelSize, ColorRole color, QWidget* parent);
[[nodiscard]] QLabel* makeLabel(const QFont& font, ColorRole color, QWidget* parent);
[[nodiscard]] QLabel* makeWrappingLabel(const QFont& font, ColorRole color, QWidget* parent);

[[nodiscard]] QLabel* makeLabel(const QFont& font, const QColor& color, QWidget* parent);

// Shows `content` in `label`, keeping the label's font size.
void showText(QLabel& label, const TextContent& content);
// Shows `text` when present; hides the label (so it takes no space) otherwise.
void showOptionalText(QLabel& label, const std::optional<std::string>& text);

[[nodiscard]] inline QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace tallyfin
