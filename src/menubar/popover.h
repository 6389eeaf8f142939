#pragma once

#include <QRect>

namespace tallyfin {

// The transient window that holds the usage panel under the status item.
class Popover {
public:
    virtual ~Popover() = default;

    [[nodiscard]] virtual bool isShown() const = 0;
    // Opens below `anchor` (global coordinates), kept on screen, and brings the app to the front.
    virtual void show(QRect anchor) = 0;
    virtual void close() = 0;
};

}  // namespace tallyfin
