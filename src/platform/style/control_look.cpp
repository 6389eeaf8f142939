#include "platform/style/control_look.h"

#include <QPalette>
#include <QPen>
#include <QToolTip>

#include "platform/style/card_background.h"
#include "platform/style/color_role_palette.h"
#include "platform/style/system_colors.h"

namespace tallyfin {

namespace ControlColor {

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
QColor controlText() {
    return colorFor(ColorRole::primary);
}
QColor controlTextDisabled() {
    return colorFor(ColorRole::secondaryText);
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
    return SystemColor::blue();
}
QColor switchKnob() {
    return QColor(Qt::white);
}
QColor focusRing() {
    return SystemColor::blue();
}
QColor toolTipBase() {
    return QColor(0x1E, 0x24, 0x33);
}
QColor toolTipText() {
    return colorFor(ColorRole::primary);
}

}  // namespace ControlColor

namespace {

constexpr qreal focusRingWidth = 2;

}  // namespace

void paintFocusRing(QPainter& painter, const QRectF& outline, qreal radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ControlColor::focusRing(), focusRingWidth));
    const qreal inset = focusRingWidth / 2;
    painter.drawRoundedRect(outline.adjusted(inset, inset, -inset, -inset), radius - inset,
                            radius - inset);
    painter.restore();
}

void useDarkToolTips() {
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::All, QPalette::ToolTipBase, ControlColor::toolTipBase());
    palette.setColor(QPalette::All, QPalette::ToolTipText, ControlColor::toolTipText());
    QToolTip::setPalette(palette);
}

}  // namespace tallyfin
