/*
 * Adds an elapsed-share mark to a stock QProgressBar. The base class first paints the bar as the
 * style draws it, then a two-pixel stripe of 60% white is laid over it. setElapsedMark keeps the
 * accessible description in step and repaints only when the percent changes.
 */
#include "panels/elapsed_mark_bar.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tallyfin {
namespace {

constexpr qreal markWidth = 2;
constexpr float markOpacity = 0.6f;

}  // namespace

ElapsedMarkBar::ElapsedMarkBar(QWidget* parent) : QProgressBar(parent) {}

void ElapsedMarkBar::setElapsedMark(const std::optional<WindowRowContent::ElapsedMark>& mark) {
    const std::optional<double> percent =
        mark ? std::optional<double>(mark->percent) : std::nullopt;
    const QString description = mark ? QString::fromStdString(mark->description) : QString();
    if (accessibleDescription() != description) {
        setAccessibleDescription(description);
    }
    if (percent != elapsedPercent_) {
        elapsedPercent_ = percent;
        update();
    }
}

void ElapsedMarkBar::paintEvent(QPaintEvent* event) {
    QProgressBar::paintEvent(event);
    if (!elapsedPercent_) {
        return;
    }
    // Centred on its moment, but never cut off at either end of the bar.
    const qreal centre = width() * std::clamp(*elapsedPercent_, 0.0, 100.0) / 100.0;
    // On a 150-pixel bar, 50% gives centre 75 and left 74; 100% gives centre 150, and left is
    // clamped to 148.
    const qreal left = std::clamp(centre - markWidth / 2, 0.0, width() - markWidth);
    QPainter painter(this);
    painter.fillRect(QRectF(left, 0, markWidth, height()),
                     QColor::fromRgbF(1.0f, 1.0f, 1.0f, markOpacity));
}

}  // namespace tallyfin
