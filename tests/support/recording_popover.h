/*
 * Test double for the popover: it keeps its state in public fields, appends each anchor it is
 * shown at, and reports each show and close to the shown handler.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "menubar/popover.h"

namespace tallyfin {

// Records where the panel was opened; `dismissed` stands for a panel that closed itself a moment
// ago.
class RecordingPopover final : public Popover {
public:
    [[nodiscard]] bool isShown() const override { return shown; }
    // Reading clears the flag, so only the first call after a dismissal sees true.
    [[nodiscard]] bool takeRecentDismissal() override { return std::exchange(dismissed, false); }
    void show(QRect anchor) override {
        shown = true;
        anchors.push_back(anchor);
        if (shownHandler) {
            shownHandler(true);
        }
    }
    void showAbout(QRect anchor) override {
        // The handler is told of the show before showingAbout is set.
        show(anchor);
        showingAbout = true;
    }
    void close() override {
        shown = false;
        showingAbout = false;
        if (shownHandler) {
            shownHandler(false);
        }
    }
    void setShownHandler(std::function<void(bool)> handler) override {
        shownHandler = std::move(handler);
    }

    bool shown = false;
    bool dismissed = false;
    bool showingAbout = false;
    std::vector<QRect> anchors;
    std::function<void(bool)> shownHandler;
};

}  // namespace tallyfin
