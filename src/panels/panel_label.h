#pragma once

#include <QLabel>
#include <optional>
#include <string>

#include "panels/text_content.h"
#include "platform/style/color_role.h"

namespace tallyfin {

// A label in the app's font at `pixelSize`, drawn in `color`.
[[nodiscard]] QLabel* makeLabel(int pixelSize, ColorRole color, QWidget* parent);
[[nodiscard]] QLabel* makeLabel(const QFont& font, ColorRole color, QWidget* parent);
[[nodiscard]] QLabel* makeWrappingLabel(const QFont& font, ColorRole color, QWidget* parent);

[[nodiscard]] QLabel* makeLabel(const QFont& font, const QColor& color, QWidget* parent);
// A label that wraps its text and centres each line, for the cards.
[[nodiscard]] QLabel* makeCentredLabel(const QFont& font, const QColor& color, QWidget* parent);

// Shows `content` in `label`, keeping the label's font size.
void showText(QLabel& label, const TextContent& content);
// Shows `text` when present; hides the label (so it takes no space) otherwise.
void showOptionalText(QLabel& label, const std::optional<std::string>& text);
// Shows `line` on one row `width` pixels wide, its value cut in the middle with "…" where the
// line is wider; the whole value is then the tooltip. Hides the label when there is no line.
void showOptionalLabelledValue(QLabel& label, const std::optional<LabelledValue>& line, int width);

[[nodiscard]] inline QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace tallyfin
