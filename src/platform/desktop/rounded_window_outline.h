#pragma once

#include <QObject>
#include <QWidget>
#include <functional>

#include "platform/desktop/compositing_watch.h"

namespace tallyfin {

// The rounded outline of a frameless window whose corners are transparent: where a compositing
// manager blends the corners nothing is needed, and where none runs on the X screen (the corners
// would come out black, the painted edge dark) a shape of the same outline, in the screen's own
// pixels, cuts away every pixel that is not wholly inside it. Follows the compositor as it comes
// and goes, and the window as it is resized and shown.
class RoundedWindowOutline final : public QObject {
public:
    // `radius` is clamped to half the window's shorter side. `changed` (optional) hears of each
    // change of the compositor, after the mask was updated.
    RoundedWindowOutline(QWidget& window, qreal radius,
                         std::function<void(bool compositing)> changed = {});

    [[nodiscard]] bool isCompositing() const { return watch_.isCompositing(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    QWidget& window_;
    qreal radius_;
    std::function<void(bool)> changed_;
    CompositingWatch watch_;
};

}  // namespace tallyfin
