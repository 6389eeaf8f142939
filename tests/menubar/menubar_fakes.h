#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "menubar/popover.h"
#include "platform/login_item_service.h"
#include "platform/status_item.h"
#include "state/fetch_runner.h"

namespace tallyfin {

// Holds each started fetch until the test finishes it with an outcome of its choice.
class HeldFetchRunner final : public FetchRunner {
public:
    void start(CodexUsageService /*service*/, std::function<void(FetchOutcome)> deliver) override {
        pending_.push_back(std::move(deliver));
    }
    void finish(FetchOutcome outcome) {
        auto deliver = std::move(pending_.front());
        pending_.pop_front();
        deliver(std::move(outcome));
    }
    [[nodiscard]] std::size_t pending() const { return pending_.size(); }

private:
    std::deque<std::function<void(FetchOutcome)>> pending_;
};

class NoLoginItems final : public LoginItemService {
public:
    [[nodiscard]] LoginItemStatus status() const override { return LoginItemStatus::notRegistered; }
    bool registerApp() override { return true; }
    bool unregisterApp() override { return true; }
};

// Records what the controller draws.
class RecordingStatusItem final : public StatusItem {
public:
    void setTitle(const StyledTitle& title) override { titles.push_back(title); }
    void setToolTip(const QString& text) override { toolTip = text; }
    void setAccessibleLabel(const QString& text) override { accessibleLabel = text; }
    void setClickHandler(ClickHandler handler) override { clickHandler = std::move(handler); }
    [[nodiscard]] QRect anchorRect() const override { return anchor; }

    std::vector<StyledTitle> titles;
    QString toolTip;
    QString accessibleLabel;
    ClickHandler clickHandler;
    QRect anchor{1100, 6, 170, 22};
};

class RecordingPopover final : public Popover {
public:
    [[nodiscard]] bool isShown() const override { return shown; }
    void show(QRect anchor) override {
        shown = true;
        anchors.push_back(anchor);
    }
    void close() override { shown = false; }

    bool shown = false;
    std::vector<QRect> anchors;
};

}  // namespace tallyfin
