/*
 * Paints a panel button itself in one of two looks: a filled rounded body with its text, or a
 * symbol over a round background that shows only on hover or press. Both looks keep focusMargin
 * free on every side for the focus ring, so body() is the widget's rect shrunk by it. sizeHint
 * asks for exactly the content plus its padding and that margin, and minimumSizeHint returns the
 * same, so a layout cannot squeeze the button. Hover is tracked through enter and leave events,
 * and Return or Enter clicks the button as Space does.
 */
#include "panels/panel_button.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include "platform/style/control_look.h"
#include "platform/style/palette.h"

namespace tallyfin {
namespace {

constexpr int bodyHeight = 26;
constexpr qreal bodyRadius = 7;
// The round background of a symbol-only button reaches this far beyond the symbol.
constexpr int symbolPadding = 4;

}  // namespace

PanelButton::PanelButton(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

PanelButton::PanelButton(const QIcon& symbol, int symbolSize, const QString& accessibleName,
                         QWidget* parent)
    : QAbstractButton(parent), symbolOnly_(true) {
    setIcon(symbol);
    setIconSize(QSize(symbolSize, symbolSize));
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PanelButton::alignTextToLeadingEdge() {
    leadingText_ = true;
    update();
}

QSize PanelButton::sizeHint() const {
    if (symbolOnly_) {
        // A 16-pixel symbol gives a square side of 16 + 8 plus twice focusMargin.
        const int side = iconSize().width() + 2 * symbolPadding + 2 * focusMargin;
        return {side, side};
    }
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 2 * textPadding + 2 * focusMargin,
            bodyHeight + 2 * focusMargin};
}

QSize PanelButton::minimumSizeHint() const {
    return sizeHint();
}

QRectF PanelButton::body() const {
    return QRectF(rect()).adjusted(focusMargin, focusMargin, -focusMargin, -focusMargin);
}

void PanelButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (symbolOnly_) {
        paintSymbol(painter);
    } else {
        paintFilled(painter);
    }
}

void PanelButton::paintFilled(QPainter& painter) const {
    const bool enabled = isEnabled();
    QColor fill = Palette::buttonFill();
    // Disabled wins over pressed and pressed over hovered, so a disabled button never shows a
    // hover fill.
    if (!enabled) {
        fill = Palette::buttonFillDisabled();
    } else if (isDown()) {
        fill = Palette::buttonFillPressed();
    } else if (hovered_) {
        fill = Palette::buttonFillHovered();
    }
    const QColor border = enabled ? Palette::buttonBorder() : Palette::buttonBorderDisabled();
    // The half-pixel inset puts the one-pixel border on whole pixels, so it is not smeared across
    // two.
    const QRectF shape = body().adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(shape, bodyRadius, bodyRadius);

    painter.setPen(enabled ? Palette::controlText() : Palette::controlTextDisabled());
    painter.setFont(font());
    const QRectF textArea = body().adjusted(textPadding, 0, -textPadding, 0);
    const Qt::Alignment alignment =
        (leadingText_ ? Qt::AlignLeading : Qt::AlignHCenter) | Qt::AlignVCenter;
    // The painter reads a leading edge by its own direction, which is not the widget's.
    painter.setLayoutDirection(layoutDirection());
    painter.drawText(textArea, static_cast<int>(alignment), text());

    if (hasFocus()) {
        // The ring's radius grows by the margin, so it stays concentric with the body's rounded
        // corners.
        paintFocusRing(painter, QRectF(rect()), bodyRadius + focusMargin);
    }
}

void PanelButton::paintSymbol(QPainter& painter) const {
    const QRectF circle = body();
    if (isEnabled() && (isDown() || hovered_)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(isDown() ? Palette::plainButtonPressed() : Palette::plainButtonHovered());
        painter.drawEllipse(circle);
    }
    const QSize size = iconSize();
    // The symbol is centred on the circle's centre, truncated to whole pixels.
    const QRect symbolArea(QPoint(static_cast<int>(circle.center().x()) - size.width() / 2,
                                  static_cast<int>(circle.center().y()) - size.height() / 2),
                           size);
    icon().paint(&painter, symbolArea, Qt::AlignCenter,
                 isEnabled() ? QIcon::Normal : QIcon::Disabled);
    if (hasFocus()) {
        const QRectF ring(rect());
        // Half the width as the radius makes the ring a circle, since the size hint makes this
        // button square.
        paintFocusRing(painter, ring, ring.width() / 2);
    }
}

void PanelButton::keyPressEvent(QKeyEvent* event) {
    // Auto-repeats are passed over, so holding Return clicks once; every other key, Space among
    // them, goes to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PanelButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PanelButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

}  // namespace tallyfin
