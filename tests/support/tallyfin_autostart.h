#pragma once

#include "platform/system/autostart_entry.h"

namespace tallyfin {

// How the app's autostart entry names it, as the app's own services set it up.
inline const AutostartEntry::Identity tallyfinAutostart{
    "app.tallyfin.Tallyfin", "Tallyfin", "Your Codex usage. At a glance.", "X-Tallyfin-Autostart"};

}  // namespace tallyfin
