#pragma once

#include <utility>
#include <vector>

#include "menubar/popover.h"

namespace tallyfin {

// Records where the panel was opened; `dismissed` stands for a panel that closed itself a moment
// ago.
class RecordingPopover final : public Popover {
public:
    [[nodiscard]] bool isShown() const override { return shown; }
    [[nodiscard]] bool takeRecentDismissal() override { return std::exchange(dismissed, false); }
    void show(QRect anchor) override {
        shown = true;
        anchors.push_back(anchor);
    }
    void showAbout(QRect anchor) override {
        show(anchor);
        showingAbout = true;
    }
    void close() override {
        shown = false;
        showingAbout = false;
    }

    bool shown = false;
    bool dismissed = false;
    bool showingAbout = false;
    std::vector<QRect> anchors;
};

}  // namespace tallyfin
