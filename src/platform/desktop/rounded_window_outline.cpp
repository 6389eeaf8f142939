#include "platform/desktop/rounded_window_outline.h"

#include <QEvent>
#include <QPainterPath>
#include <QRegion>
#include <algorithm>

namespace tallyfin {

RoundedWindowOutline::RoundedWindowOutline(QWidget& window, qreal radius,
                                           std::function<void(bool)> changed)
    : QObject(&window),
      window_(window),
      radius_(radius),
      changed_(std::move(changed)),
      watch_([this](bool compositing) {
          apply();
          if (changed_) {
              changed_(compositing);
          }
      }) {
    window_.installEventFilter(this);
    apply();
}

bool RoundedWindowOutline::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Resize) {
        apply();
    }
    return false;
}

void RoundedWindowOutline::apply() {
    if (watch_.isCompositing()) {
        window_.clearMask();
        return;
    }
    const QRectF outline(window_.rect());
    const qreal radius = std::min({radius_, outline.width() / 2, outline.height() / 2});
    QPainterPath path;
    path.addRoundedRect(outline, radius, radius);
    window_.setMask(QRegion(path.toFillPolygon().toPolygon()));
}

}  // namespace tallyfin
