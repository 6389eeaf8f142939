#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/lifetime_guard.h"
#include "platform/base/main_queue.h"

class QWidget;

namespace tallyfin {

class SplashWindow;

// Shows the launch card at the next turn of the main queue and takes it away 1.8 s after it
// appeared. It never shows the card a second time. Pending jobs do nothing once the controller
// is gone.
class SplashWindowController {
public:
    static constexpr std::chrono::milliseconds displayTime{1800};

    // `version` is the version text the card shows.
    SplashWindowController(MainQueue& queue, std::string version);
    SplashWindowController(const SplashWindowController&) = delete;
    SplashWindowController& operator=(const SplashWindowController&) = delete;
    ~SplashWindowController();

    // The card's window while it is on screen; none before and after.
    [[nodiscard]] const QWidget* window() const;

private:
    void show();
    void hide();

    MainQueue& queue_;
    std::string version_;
    std::unique_ptr<SplashWindow> window_;
    std::optional<TimerId> hideTimer_;
    LifetimeGuard lifetime_;
};

}  // namespace tallyfin
