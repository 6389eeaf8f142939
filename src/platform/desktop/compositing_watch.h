#pragma once

#include <functional>

#include "platform/desktop/screen_selection_watch.h"

namespace tallyfin {

// Whether a compositing manager runs on the X screen, followed as one comes and goes (the owner
// of the _NET_WM_CM_S<screen> selection). Without one, translucent parts of a window come out
// black. Away from X11 the answer is always yes: a Wayland compositor composites.
class CompositingWatch final {
public:
    // `changed` runs on the main thread with the new answer, only when it changes.
    explicit CompositingWatch(std::function<void(bool compositing)> changed);

    [[nodiscard]] bool isCompositing() const { return compositing_; }

private:
    std::function<void(bool)> changed_;
    bool compositing_ = true;
    ScreenSelectionWatch selection_;
};

}  // namespace tallyfin
