/*
 * Builds a QPalette for dark surfaces. It sets fixed colours for the window, base, button and
 * shading roles, the system blue for selections, and tooltip colours. The text roles are set per
 * colour group from the colour roles, so widgets using this palette match the panel's text.
 */
#include "platform/style/dark_palette.h"

#include "platform/style/color_role_palette.h"
#include "platform/style/control_look.h"
#include "platform/style/system_colors.h"

namespace tallyfin {

QPalette darkPalette() {
    const QColor text = colorFor(ColorRole::primary);
    const QColor dimmed = colorFor(ColorRole::secondaryText);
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
    palette.setColor(QPalette::Highlight, SystemColor::blue());
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, ControlColor::toolTipBase());
    palette.setColor(QPalette::ToolTipText, ControlColor::toolTipText());
    // Only the text roles differ by group. Active and inactive windows both show primary text,
    // while disabled widgets show the secondary colour, about 51 % white, so a greyed control
    // reads as dimmed.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::BrightText, QPalette::PlaceholderText}) {
        palette.setColor(QPalette::Active, role, text);
        palette.setColor(QPalette::Inactive, role, text);
        palette.setColor(QPalette::Disabled, role, dimmed);
    }
    return palette;
}

}  // namespace tallyfin
