/*
 * Paints a strip fixed at one pixel high, filled with the given colour and stretched across
 * whatever width its layout gives it.
 */
#include "panels/divider_line.h"

#include <QPainter>

namespace tallyfin {

DividerLine::DividerLine(const QColor& color, QWidget* parent) : QWidget(parent), color_(color) {
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DividerLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), color_);
}

}  // namespace tallyfin
