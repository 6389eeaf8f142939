#pragma once

#include <QString>

#include "platform/statusitem/status_menu.h"

namespace tallyfin {

// The commands of the status item's menu.
enum class StatusCommand {
    showUsage = 1,
    refreshNow,
    launchAtLogin,
    about,
    quit,
};

// The status item's menu: the plain title as a line of text, "Show Usage", then the panel's
// commands. Refresh Now waits while a refresh runs, as the panel's button does.
[[nodiscard]] StatusMenu statusMenu(const QString& title, bool refreshing,
                                    bool launchAtLoginEnabled);

}  // namespace tallyfin
