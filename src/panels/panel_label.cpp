/*
 * Creates the panel's plain-text QLabels and updates them on each render. The make functions set
 * the font, the plain-text format and the window-text colour; the centred and wrapping variants
 * add word wrap and alignment. The show functions then set text, colour, weight and visibility
 * from content values. Palette and font are reassigned only when they differ from what the label
 * already has.
 */
#include "panels/panel_label.h"

#include <QFontMetricsF>
#include <QTextDocument>

#include "platform/style/palette.h"
#include "platform/style/text_styles.h"

namespace tallyfin {
namespace {

// Comparing first avoids handing the label an unchanged palette on every render.
void setLabelColor(QLabel& label, const QColor& color) {
    QPalette palette = label.palette();
    if (palette.color(QPalette::WindowText) != color) {
        palette.setColor(QPalette::WindowText, color);
        label.setPalette(palette);
    }
}

}  // namespace

QLabel* makeLabel(int pixelSize, ColorRole color, QWidget* parent) {
    return makeLabel(systemFont(pixelSize), color, parent);
}

QLabel* makeLabel(const QFont& font, ColorRole color, QWidget* parent) {
    return makeLabel(font, Palette::colorFor(color), parent);
}

QLabel* makeLabel(const QFont& font, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFont(font);
    // Plain text makes service strings that contain markup-like characters show literally instead
    // of being rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    setLabelColor(*label, color);
    return label;
}

QLabel* makeCentredLabel(const QFont& font, const QColor& color, QWidget* parent) {
    QLabel* label = makeLabel(font, color, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

QLabel* makeWrappingLabel(const QFont& font, ColorRole color, QWidget* parent) {
    QLabel* label = makeLabel(font, color, parent);
    label->setWordWrap(true);
    return label;
}

void showText(QLabel& label, const TextContent& content) {
    label.setText(toQString(content.text));
    setLabelColor(label, Palette::colorFor(content.color));
    const QFont::Weight weight =
        content.weight == TextWeight::semibold ? QFont::DemiBold : QFont::Normal;
    // As with the colour, the font is replaced only when the weight actually changes.
    if (label.font().weight() != weight) {
        QFont font = label.font();
        font.setWeight(weight);
        label.setFont(font);
    }
}

void showOptionalText(QLabel& label, const std::optional<std::string>& text) {
    if (text) {
        label.setText(toQString(*text));
    }
    // Hiding, rather than clearing, makes the label take no space; its last text stays set while
    // it is hidden.
    label.setVisible(text.has_value());
}

void showOptionalLabelledValue(QLabel& label, const std::optional<LabelledValue>& line, int width) {
    label.setVisible(line.has_value());
    if (!line) {
        return;
    }
    const QFontMetricsF metrics(label.font());
    const QString lead = toQString(line->label);
    const QString value = toQString(line->value);
    // The value gets whatever the label leaves. For example, a width of 200 with a label advance
    // of 50 leaves 150 px, and a longer value is cut in the middle to fit.
    const QString shown =
        metrics.elidedText(value, Qt::ElideMiddle, width - metrics.horizontalAdvance(lead));
    label.setText(lead + shown);
    // A tooltip is drawn as rich text when it looks like markup; escaped, it stays the value.
    label.setToolTip(shown == value ? QString()
                                    : Qt::convertFromPlainText(value, Qt::WhiteSpaceNormal));
}

}  // namespace tallyfin
