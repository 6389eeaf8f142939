#pragma once

#include <vector>

#include "panels/usage_panel_view.h"

namespace tallyfin {

// The panel's commands, counted instead of carried out.
struct RecordedPanelActions {
    int refreshes = 0;
    std::vector<bool> loginChanges;
    int quits = 0;
    int aboutRequests = 0;

    PanelActions actions() {
        return {[this] { ++refreshes; }, [this](bool on) { loginChanges.push_back(on); },
                [this] { ++quits; }, [this] { ++aboutRequests; }};
    }
};

}  // namespace tallyfin
