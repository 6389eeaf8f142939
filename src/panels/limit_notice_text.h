#pragma once

#include "platform/base/desktop_notifier.h"
#include "state/limit_alert.h"

namespace tallyfin {

// The notice of a limit alert: what happened, then the window's figures as the panel tells
// them, "5-hour allowance: 8% left, resets in 1h 12m". A limit reached is critical; each window's
// notices replace one another.
[[nodiscard]] DesktopNotice limitNotice(const LimitAlert& alert);

}  // namespace tallyfin
