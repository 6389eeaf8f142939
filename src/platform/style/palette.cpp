/*
 * Defines every colour of the app as a function returning a fresh QColor. Text, line and control
 * colours are whiteAt levels, while the accents, card gradient and strip are fixed values.
 * colorFor and darkPalette combine these into a per-role lookup and a full QPalette, and
 * styleSheetColor writes any colour back as style-sheet text.
 */
#include "platform/style/palette.h"

namespace tallyfin::Palette {
namespace {

constexpr float primaryOpacity = 0.92f;
constexpr float secondaryEmphasis = 0.55f;

}  // namespace

QColor red() {
    return QColor(0xFF, 0x45, 0x3A);
}
QColor orange() {
    return QColor(0xFF, 0x9F, 0x0A);
}
QColor green() {
    return QColor(0x30, 0xD1, 0x58);
}
QColor blue() {
    return QColor(0x0A, 0x84, 0xFF);
}

QColor textPrimary() {
    return whiteAt(primaryOpacity);
}
QColor textSecondary() {
    return whiteAt(primaryOpacity * secondaryEmphasis);
}
QColor label() {
    return whiteAt(0.85f);
}
QColor secondaryLabel() {
    // This is a blue-grey rather than pure white, given as 8-bit channel values over 255, at 60 %
    // opacity.
    return QColor::fromRgbF(235.0f / 255, 235.0f / 255, 245.0f / 255, 0.6f);
}
QColor whiteAt(float opacity) {
    return QColor::fromRgbF(1.0f, 1.0f, 1.0f, opacity);
}

QColor cardGradientStart() {
    return QColor::fromRgbF(0.04f, 0.05f, 0.08f);
}
QColor cardGradientEnd() {
    return QColor::fromRgbF(0.08f, 0.12f, 0.22f);
}
QColor glow(qreal opacity) {
    QColor color = blue();
    // Only the alpha changes, so the glow is always the blue accent. paintCardBackground passes
    // the card's glow opacity here.
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}
QColor cardShadow() {
    return QColor(0, 0, 0, 140);
}
QColor divider() {
    return whiteAt(0.12f);
}
QColor barTrack() {
    return whiteAt(0.15f);
}
QColor scrollBarHandle() {
    return whiteAt(0.35f);
}

QColor buttonFill() {
    return whiteAt(0.20f);
}
QColor buttonFillHovered() {
    return whiteAt(0.30f);
}
QColor buttonFillPressed() {
    return whiteAt(0.11f);
}
QColor buttonFillDisabled() {
    return whiteAt(0.08f);
}
QColor buttonBorder() {
    return whiteAt(0.12f);
}
QColor buttonBorderDisabled() {
    return whiteAt(0.06f);
}
// Control text follows the panel's text levels, so a disabled control's title drops to secondary
// emphasis.
QColor controlText() {
    return textPrimary();
}
QColor controlTextDisabled() {
    return textSecondary();
}
QColor plainButtonHovered() {
    return whiteAt(0.16f);
}
QColor plainButtonPressed() {
    return whiteAt(0.09f);
}
QColor switchTrackOff() {
    return whiteAt(0.40f);
}
QColor switchTrackOn() {
    return blue();
}
QColor switchKnob() {
    return QColor(Qt::white);
}
QColor focusRing() {
    return blue();
}
QColor toolTipBase() {
    return QColor(0x1E, 0x24, 0x33);
}
QColor toolTipText() {
    return textPrimary();
}

// An alpha of 235 out of 255 leaves the strip almost opaque, so whatever lies behind it shows only
// faintly.
QColor stripFill() {
    return QColor(24, 26, 32, 235);
}
QColor stripOutline() {
    return QColor(255, 255, 255, 40);
}
QColor iconRim() {
    return QColor(0, 0, 0, 150);
}
QColor qrCodeTile() {
    return QColor(Qt::white);
}

QColor colorFor(ColorRole role) {
    switch (role) {
        case ColorRole::primary:
            return textPrimary();
        case ColorRole::secondaryText:
            return textSecondary();
        case ColorRole::secondaryLabel:
            return secondaryLabel();
        case ColorRole::systemOrange:
            return orange();
        case ColorRole::systemRed:
            return red();
        case ColorRole::systemGreen:
            return green();
    }
    // This line is reached only for a value outside the enum.
    return textPrimary();
}

QPalette darkPalette() {
    const QColor text = textPrimary();
    const QColor dimmed = textSecondary();
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x14, 0x1A, 0x28));
    palette.setColor(QPalette::Base, QColor(0x1E, 0x24, 0x33));
    palette.setColor(QPalette::AlternateBase, QColor(0x24, 0x2B, 0x3C));
    palette.setColor(QPalette::Button, QColor(0x2C, 0x34, 0x47));
    palette.setColor(QPalette::Light, QColor(0x3A, 0x43, 0x58));
    palette.setColor(QPalette::Midlight, QColor(0x33, 0x3B, 0x4F));
    palette.setColor(QPalette::Mid, QColor(0x22, 0x29, 0x38));
    palette.setColor(QPalette::Dark, QColor(0x10, 0x14, 0x1E));
    palette.setColor(QPalette::Shadow, QColor(0x05, 0x07, 0x0B));
    palette.setColor(QPalette::Highlight, blue());
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, toolTipBase());
    palette.setColor(QPalette::ToolTipText, toolTipText());
    // Disabled text takes secondary emphasis in every text role, while active and inactive text
    // stay at primary.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::BrightText, QPalette::PlaceholderText}) {
        palette.setColor(QPalette::Active, role, text);
        palette.setColor(QPalette::Inactive, role, text);
        palette.setColor(QPalette::Disabled, role, dimmed);
    }
    return palette;
}

// Converting to RGB first means a colour built in another spec still yields channel values. Alpha
// is printed with three significant digits, so whiteAt(0.35f) gives rgba(255, 255, 255, 0.35)
// rather than a longer float expansion.
QString styleSheetColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(rgb.red())
        .arg(rgb.green())
        .arg(rgb.blue())
        .arg(QString::number(rgb.alphaF(), 'g', 3));
}

}  // namespace tallyfin::Palette
