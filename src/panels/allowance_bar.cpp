#include "panels/allowance_bar.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "platform/card_background.h"
#include "platform/system_colors.h"

namespace tallyfin {

AllowanceBar::AllowanceBar(QWidget* parent) : QProgressBar(parent) {
    setRange(0, 100);
    setTextVisible(false);
    setFixedHeight(barHeight);
}

void AllowanceBar::setUsedPercent(double usedPercent) {
    usedPercent_ = usedPercent;
    setValue(static_cast<int>(std::lround(usedPercent)));
    update();
}

void AllowanceBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF groove(rect());
    const qreal radius = groove.height() / 2;
    QPainterPath shape;
    shape.addRoundedRect(groove, radius, radius);
    painter.fillPath(shape, whiteAt(0.15f));
    painter.setClipPath(shape);
    const qreal filled = groove.width() * usedPercent_ / 100.0;
    if (filled > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(SystemColor::blue());
        painter.drawRoundedRect(QRectF(groove.left(), groove.top(), filled, groove.height()),
                                radius, radius);
    }
}

}  // namespace tallyfin
