/*
 * Draws eight spokes around the centre, each fading with its age. A timer advances the brightest
 * spoke every 90 ms, so one full turn takes 720 ms. The timer runs only between show and hide
 * events.
 */
#include "panels/small_spinner.h"

#include <QPainter>

namespace tallyfin {
namespace {

constexpr int spokes = 8;
constexpr int side = 14;

}  // namespace

SmallSpinner::SmallSpinner(QWidget* parent) : QWidget(parent) {
    setFixedSize(side, side);
    timer_.setInterval(90);
    connect(&timer_, &QTimer::timeout, this, [this] {
        step_ = (step_ + 1) % spokes;
        update();
    });
}

QSize SmallSpinner::sizeHint() const {
    return {side, side};
}

void SmallSpinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    const QColor base = palette().color(QPalette::WindowText);
    for (int spoke = 0; spoke < spokes; ++spoke) {
        // The spoke equal to step_ has age 0 and is fully opaque. With step_ 3, spoke 2 has age 1
        // (alpha 7/8) and spoke 4 has age 7 (alpha 1/8).
        const int age = (step_ - spoke + spokes) % spokes;
        QColor color = base;
        color.setAlphaF(base.alphaF() * (1.0f - static_cast<float>(age) / spokes));
        painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap));
        // On the 14 px side, each spoke runs from about 3.1 px to 6.3 px from the centre, leaving
        // the middle empty.
        painter.drawLine(QPointF(0, -side * 0.22), QPointF(0, -side * 0.45));
        painter.rotate(360.0 / spokes);
    }
}

// Starting on show and stopping on hide means a hidden spinner causes no timer ticks or repaints.
void SmallSpinner::showEvent(QShowEvent*) {
    timer_.start();
}

void SmallSpinner::hideEvent(QHideEvent*) {
    timer_.stop();
}

}  // namespace tallyfin
