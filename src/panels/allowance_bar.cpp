/*
 * Draws an allowance bar by hand on top of a QProgressBar. The widget's whole-number value, from 0
 * to 100, is what screen readers get, while paintEvent fills a rounded track to the exact used
 * share and lays a thin translucent mark at the elapsed share. setUsedPercent stores the share and
 * asks for a repaint. setElapsedMark sets the description only when it differs and repaints only
 * when the percent changes.
 */
#include "panels/allowance_bar.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "platform/style/palette.h"

namespace tallyfin {
namespace {

constexpr qreal markWidth = 2;
constexpr float markOpacity = 0.6f;

}  // namespace

AllowanceBar::AllowanceBar(QWidget* parent) : QProgressBar(parent) {
    setRange(0, 100);
    setTextVisible(false);
    setFixedHeight(barHeight);
}

void AllowanceBar::setUsedPercent(double usedPercent) {
    usedPercent_ = usedPercent;
    // The reported value is the rounded share, so 42.6 gives 43, while usedPercent_ keeps 42.6 for
    // drawing.
    setValue(static_cast<int>(std::lround(usedPercent)));
    // A change within the same whole percent leaves the value as it was, so the repaint is asked
    // for here.
    update();
}

void AllowanceBar::setElapsedMark(const std::optional<WindowRowContent::ElapsedMark>& mark) {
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

void AllowanceBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A right-to-left layout fills the bar from the right, and places the mark from there.
    if (layoutDirection() == Qt::RightToLeft) {
        painter.translate(width(), 0);
        painter.scale(-1, 1);
    }
    const QRectF groove(rect());
    const qreal radius = groove.height() / 2;
    QPainterPath shape;
    shape.addRoundedRect(groove, radius, radius);
    painter.fillPath(shape, Palette::barTrack());
    // Clipping to the track keeps a short fill, one narrower than the radius, inside the pill's
    // rounded ends.
    painter.setClipPath(shape);
    const qreal filled = groove.width() * usedPercent_ / 100.0;
    if (filled > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Palette::blue());
        painter.drawRoundedRect(QRectF(groove.left(), groove.top(), filled, groove.height()),
                                radius, radius);
    }
    if (elapsedPercent_) {
        // Centred on its moment, but never cut off at either end of the bar.
        const qreal centre = groove.width() * std::clamp(*elapsedPercent_, 0.0, 100.0) / 100.0;
        // On a 200-pixel bar, 0% gives centre 0 and left 0 after clamping, 50% gives left 99, and
        // 100% gives centre 200 and left 198 after clamping.
        const qreal left = std::clamp(centre - markWidth / 2, 0.0, groove.width() - markWidth);
        painter.fillRect(QRectF(left, groove.top(), markWidth, groove.height()),
                         Palette::whiteAt(markOpacity));
    }
}

}  // namespace tallyfin
