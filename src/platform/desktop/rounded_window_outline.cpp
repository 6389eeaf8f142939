#include "platform/desktop/rounded_window_outline.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <algorithm>
#include <limits>
#include <vector>

#include "platform/desktop/rounded_outline_rows.h"
#include "platform/desktop/xcb_access.h"

namespace tallyfin {
namespace {

std::int16_t coordinate(int value) {
    return static_cast<std::int16_t>(std::clamp<int>(
        value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

std::uint16_t extent(int value) {
    return static_cast<std::uint16_t>(
        std::clamp<int>(value, 0, std::numeric_limits<std::uint16_t>::max()));
}

}  // namespace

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

// The native window is made anew each time the window is shown after it gave it back, and the
// shape goes with it, so it is set again at each show (before the window is mapped).
bool RoundedWindowOutline::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        apply();
    }
    return false;
}

// Qt would scale a widget's mask from its own pixels to the screen's, in steps of two at a
// scale of 2; the X shape is set in the screen's pixels instead.
void RoundedWindowOutline::apply() {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr || !window_.testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window_.winId());
    if (watch_.isCompositing()) {
        xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, id, 0, 0, XCB_NONE);
        xcb_flush(connection);
        return;
    }
    const qreal ratio = window_.devicePixelRatioF();
    const std::vector<QRect> rows =
        roundedOutlineRows(QSizeF(window_.size()) * ratio, radius_ * ratio);
    std::vector<xcb_rectangle_t> rectangles;
    rectangles.reserve(rows.size());
    for (const QRect& row : rows) {
        rectangles.push_back(
            {coordinate(row.x()), coordinate(row.y()), extent(row.width()), extent(row.height())});
    }
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                         XCB_CLIP_ORDERING_YX_BANDED, id, 0, 0,
                         static_cast<std::uint32_t>(rectangles.size()), rectangles.data());
    xcb_flush(connection);
}

}  // namespace tallyfin
