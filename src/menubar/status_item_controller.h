#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "menubar/popover.h"
#include "platform/base/main_queue.h"
#include "platform/base/main_task.h"
#include "platform/base/signal.h"
#include "platform/statusitem/status_item.h"
#include "state/usage_view_model.h"

namespace tallyfin {

// Puts the app into the desktop's panel: the status item shows the coloured menu-bar title and
// a tooltip that explains the last failure, a click toggles the usage panel, its menu offers the
// panel's commands, and each new record sweeps a highlight over the title's digits. Main thread
// only.
class StatusItemController : public std::enable_shared_from_this<StatusItemController> {
public:
    // A null `statusItem` stands for an item the desktop could not give; the controller then
    // draws nothing and ignores clicks. `quit` ends the application.
    static std::shared_ptr<StatusItemController> create(std::shared_ptr<UsageViewModel> viewModel,
                                                        MainQueue& queue,
                                                        std::unique_ptr<StatusItem> statusItem,
                                                        std::unique_ptr<Popover> popover,
                                                        std::function<void()> quit);

    StatusItemController(const StatusItemController&) = delete;
    StatusItemController& operator=(const StatusItemController&) = delete;
    ~StatusItemController();

    // Redraws title, tooltip, accessible label and menu from the current state.
    void updateTitle();
    void togglePopover();
    // Opens the panel at the item unless it is open already.
    void showPopover();
    // Restarts the digit sweep on the current title.
    void pulseTitle();

    [[nodiscard]] std::optional<std::int64_t> highlightedCharacterIndex() const {
        return highlightedCharacterIndex_;
    }

private:
    struct PassKey {};

public:
    StatusItemController(PassKey, std::shared_ptr<UsageViewModel> viewModel, MainQueue& queue,
                         std::unique_ptr<StatusItem> statusItem, std::unique_ptr<Popover> popover,
                         std::function<void()> quit);

private:
    void subscribe();
    void perform(int command);
    // Where the panel opens: at the item, as far as the app can know where it is.
    [[nodiscard]] QRect itemPlace() const;
    static void sweepFrom(const std::weak_ptr<StatusItemController>& weak, MainTask& task,
                          std::vector<std::int64_t> offsets, std::size_t next);

    std::unique_ptr<StatusItem> statusItem_;
    std::unique_ptr<Popover> popover_;
    std::shared_ptr<UsageViewModel> viewModel_;
    MainQueue& queue_;
    std::function<void()> quit_;
    Subscription cancellable_;
    Subscription refreshCancellable_;
    std::shared_ptr<MainTask> characterRotationTask_;
    std::optional<std::int64_t> highlightedCharacterIndex_;
};

}  // namespace tallyfin
