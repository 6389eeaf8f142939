/*
 * Sizes and paints PanelSwitch. The label is drawn on the leading side and the rounded track on
 * the trailing side, inset by focusMargin. The knob sits inside the track, and a focus ring
 * surrounds it. track() is the only place the track's position is computed; paintEvent also
 * derives the label's rectangle from it. The checked state is QAbstractButton's, so a click
 * anywhere on the row toggles it.
 */
#include "panels/panel_switch.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include "platform/style/control_look.h"
#include "platform/style/palette.h"

namespace tallyfin {
namespace {

// With an 18 px track the knob diameter is 18 − 2·2 = 14.
constexpr qreal knobInset = 2;
// Between the end of the label and the track, at the least.
constexpr int labelGap = 12;

}  // namespace

PanelSwitch::PanelSwitch(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// For example, 80 px of text gives a width of 80 + 12 + 32 + 2·3 = 130, and a height of at least
// 18 + 2·3 = 24.
QSize PanelSwitch::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + labelGap + trackSize.width() + 2 * focusMargin,
            std::max(metrics.height(), trackSize.height() + 2 * focusMargin)};
}

// The minimum equals the hint so the layout can never squeeze the label under the track.
QSize PanelSwitch::minimumSizeHint() const {
    return sizeHint();
}

QRectF PanelSwitch::track() const {
    const QSizeF size(trackSize);
    // For a 130 px wide switch in left-to-right layout, the left edge is 130 − 3 − 32 = 95. In
    // right-to-left layout the track sits at x = 3.
    const qreal left = isRightToLeft() ? focusMargin : width() - focusMargin - size.width();
    return {left, (height() - size.height()) / 2, size.width(), size.height()};
}

void PanelSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(isEnabled() ? Palette::controlText() : Palette::controlTextDisabled());
    painter.setFont(font());
    const QRectF groove = track();
    // The label fills everything from the far edge up to labelGap short of the track, on whichever
    // side the text begins.
    const QRectF label = isRightToLeft() ? QRectF(groove.right() + labelGap, 0,
                                                  width() - groove.right() - labelGap, height())
                                         : QRectF(0, 0, groove.left() - labelGap, height());
    painter.setLayoutDirection(layoutDirection());
    painter.drawText(label, Qt::AlignLeading | Qt::AlignVCenter, text());

    const qreal radius = groove.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? Palette::switchTrackOn() : Palette::switchTrackOff());
    painter.drawRoundedRect(groove, radius, radius);

    const qreal knob = groove.height() - 2 * knobInset;
    // On is towards the trailing edge, where the label's reading ends.
    const bool knobAtRight = isChecked() != isRightToLeft();
    const qreal knobLeft =
        knobAtRight ? groove.right() - knobInset - knob : groove.left() + knobInset;
    painter.setBrush(Palette::switchKnob());
    painter.drawEllipse(QRectF(knobLeft, groove.top() + knobInset, knob, knob));

    // The ring is drawn outside the track, in the focusMargin band. Its radius grows by the same
    // margin so it stays concentric with the track's ends.
    if (hasFocus()) {
        paintFocusRing(painter,
                       groove.adjusted(-focusMargin, -focusMargin, focusMargin, focusMargin),
                       radius + focusMargin);
    }
}

// Space is left to QAbstractButton. Enter and Return are added here, and auto-repeats are ignored
// so that holding the key flips the switch only once.
void PanelSwitch::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

}  // namespace tallyfin
