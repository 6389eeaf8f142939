/*
 * Draws the keyboard focus ring and installs the dark tooltip colours into the single palette Qt
 * keeps for all tooltips.
 */
#include "platform/style/control_look.h"

#include <QPalette>
#include <QPen>
#include <QToolTip>

#include "platform/style/palette.h"

namespace tallyfin {
namespace {

constexpr qreal focusRingWidth = 2;

}  // namespace

void paintFocusRing(QPainter& painter, const QRectF& outline, qreal radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Palette::focusRing(), focusRingWidth));
    // The pen is centred on its path, so insetting by half its width keeps the 2-pixel ring inside
    // the outline. The radius shrinks by the same 1 so the curves stay concentric.
    const qreal inset = focusRingWidth / 2;
    painter.drawRoundedRect(outline.adjusted(inset, inset, -inset, -inset), radius - inset,
                            radius - inset);
    painter.restore();
}

void useDarkToolTips() {
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::All, QPalette::ToolTipBase, Palette::toolTipBase());
    palette.setColor(QPalette::All, QPalette::ToolTipText, Palette::toolTipText());
    QToolTip::setPalette(palette);
}

}  // namespace tallyfin
