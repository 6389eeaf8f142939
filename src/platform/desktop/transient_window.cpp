/*
 * After each hide, a queued check releases the native window unless the window was shown again
 * meanwhile.
 */
#include "platform/desktop/transient_window.h"

#include <QMetaObject>

namespace tallyfin {

void TransientWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!isVisible()) {
                destroy();
            }
        },
        Qt::QueuedConnection);
}

}  // namespace tallyfin
