#pragma once

#include <optional>
#include <string>
#include <utility>

#include "panels/panel_snapshot.h"

namespace tallyfin {

// A snapshot of the panel's state at `at`, with the record and error given and every other
// field at its initial value.
inline PanelSnapshot snapshotAt(WallTime at, std::optional<CodexUsage> usage,
                                std::optional<std::string> error = std::nullopt) {
    PanelSnapshot snapshot;
    snapshot.usage = std::move(usage);
    snapshot.refreshError = std::move(error);
    snapshot.now = at;
    snapshot.renderedAt = at;
    return snapshot;
}

}  // namespace tallyfin
