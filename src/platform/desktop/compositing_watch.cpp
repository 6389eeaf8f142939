/*
 * Tracks whether the compositing-manager selection has an owner and reports the answer only when
 * it flips.
 */
#include "platform/desktop/compositing_watch.h"

namespace tallyfin {

CompositingWatch::CompositingWatch(std::function<void(bool)> changed)
    : changed_(std::move(changed)), selection_("_NET_WM_CM_S", [this](std::uint32_t owner) {
          const bool compositing = owner != 0;
          if (compositing != compositing_) {
              compositing_ = compositing;
              changed_(compositing);
          }
      }) {
    // An unwatched selection counts as compositing.
    compositing_ = !selection_.isWatching() || selection_.owner() != 0;
}

}  // namespace tallyfin
