/*
 * Watches the view model's refresh generation and passes each new record to a tracker. It turns
 * every alert the tracker reports into a desktop notification.
 */
#include "app/limit_notice_controller.h"

#include <utility>

#include "panels/limit_notice_text.h"

namespace tallyfin {

std::shared_ptr<LimitNoticeController> LimitNoticeController::create(
    std::shared_ptr<UsageViewModel> viewModel, MainQueue& queue, DesktopNotifier& notifier) {
    auto controller =
        std::make_shared<LimitNoticeController>(PassKey{}, std::move(viewModel), queue, notifier);
    // Subscribing happens here rather than in the constructor. This leaves every controller
    // subscribed, and the PassKey keeps construction behind create().
    controller->subscribe();
    return controller;
}

LimitNoticeController::LimitNoticeController(PassKey, std::shared_ptr<UsageViewModel> viewModel,
                                             MainQueue& queue, DesktopNotifier& notifier)
    : viewModel_(std::move(viewModel)), queue_(queue), notifier_(notifier) {}

// A new generation means a new record; the stream's first value is the one at subscription.
void LimitNoticeController::subscribe() {
    bool first = true;
    records_ = viewModel_->subscribeRefreshGeneration([this, first](std::int64_t) mutable {
        // The value delivered at subscription is no new record, so it is skipped.
        if (std::exchange(first, false)) {
            return;
        }
        queue_.post(lifetime_.guard([this] { weighLatestRecord(); }));
    });
}

void LimitNoticeController::weighLatestRecord() {
    // A single record can raise several alerts, and each one becomes its own notification.
    for (const LimitAlert& alert : tracker_.observe(viewModel_->usage(), viewModel_->now())) {
        notifier_.notify(limitNotice(alert));
    }
}

}  // namespace tallyfin
