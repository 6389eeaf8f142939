/*
 * Test doubles for the menu bar controller. HeldFetchRunner queues each fetch's delivery callback
 * until the test finishes it. RecordingStatusItem keeps whatever is set on it and replays menu
 * choices through the stored handler. RecordingPopover tracks whether it is shown, each anchor it
 * opened at, and a dismissal flag the test raises.
 */
#pragma once

#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "menubar/popover.h"
#include "platform/statusitem/status_item.h"
#include "state/fetch_runner.h"

namespace tallyfin {

// Holds each started fetch until the test finishes it with an outcome of its choice.
class HeldFetchRunner final : public FetchRunner {
public:
    void start(std::function<void(FetchOutcome)> deliver) override {
        pending_.push_back(std::move(deliver));
    }
    // Finishes the oldest started fetch first, so outcomes arrive in start order. The callback
    // leaves the queue before it runs, so a fetch it starts queues behind the rest.
    void finish(FetchOutcome outcome) {
        auto deliver = std::move(pending_.front());
        pending_.pop_front();
        deliver(std::move(outcome));
    }
    [[nodiscard]] std::size_t pending() const { return pending_.size(); }

private:
    std::deque<std::function<void(FetchOutcome)>> pending_;
};

// Records what the controller draws.
class RecordingStatusItem final : public StatusItem {
public:
    void setTitle(const StyledTitle& title) override { titles.push_back(title); }
    void setToolTip(const QString& text) override { toolTip = text; }
    void setAccessibleLabel(const QString& text) override { accessibleLabel = text; }
    void setClickHandler(ClickHandler handler) override { clickHandler = std::move(handler); }
    void setMenu(const StatusMenu& shown) override { menu = shown; }
    void setMenuHandler(StatusMenuHandler handler) override { menuHandler = std::move(handler); }
    [[nodiscard]] QRect anchorRect() const override { return anchor; }

    // Chooses the menu entry labelled `label`, as the desktop would hand it over.
    void choose(const QString& label) const {
        for (const auto& entry : menu.entries) {
            // Disabled entries are ignored, as the desktop would not offer them. Every enabled
            // entry with this label fires.
            if (entry.label == label && entry.enabled) {
                menuHandler(entry.command);
            }
        }
    }

    std::vector<StyledTitle> titles;
    QString toolTip;
    QString accessibleLabel;
    StatusMenu menu;
    ClickHandler clickHandler;
    StatusMenuHandler menuHandler;
    QRect anchor{1100, 6, 170, 22};
};

class RecordingPopover final : public Popover {
public:
    [[nodiscard]] bool isShown() const override { return shown; }
    // Reading the flag also clears it, so each dismissal the test sets is reported once.
    [[nodiscard]] bool takeRecentDismissal() override { return std::exchange(dismissed, false); }
    void show(QRect anchor) override {
        shown = true;
        anchors.push_back(anchor);
    }
    // The anchor is recorded through show before the About flag is raised; close clears both
    // flags.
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
