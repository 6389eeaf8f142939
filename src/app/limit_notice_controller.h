#pragma once

#include <memory>

#include "platform/base/desktop_notifier.h"
#include "platform/base/lifetime_guard.h"
#include "platform/base/main_queue.h"
#include "platform/base/signal.h"
#include "state/limit_alert_tracker.h"
#include "state/usage_view_model.h"

namespace tallyfin {

// Gives the user a word through the desktop's notifications when an allowance runs low, reaches
// its limit or resets after one. Weighs each new record once, on a later turn of the main loop,
// when it is in place. Main thread only.
class LimitNoticeController {
public:
    // `notifier` outlives the controller.
    static std::shared_ptr<LimitNoticeController> create(std::shared_ptr<UsageViewModel> viewModel,
                                                         MainQueue& queue,
                                                         DesktopNotifier& notifier);

    LimitNoticeController(const LimitNoticeController&) = delete;
    LimitNoticeController& operator=(const LimitNoticeController&) = delete;

private:
    struct PassKey {};

public:
    LimitNoticeController(PassKey, std::shared_ptr<UsageViewModel> viewModel, MainQueue& queue,
                          DesktopNotifier& notifier);

private:
    void subscribe();
    void weighLatestRecord();

    std::shared_ptr<UsageViewModel> viewModel_;
    MainQueue& queue_;
    DesktopNotifier& notifier_;
    LimitAlertTracker tracker_;
    Subscription records_;
    LifetimeGuard lifetime_;
};

}  // namespace tallyfin
