/*
 * Controls the splash window's life. The constructor posts a guarded show to the main queue. show
 * builds and displays the window, then schedules a guarded hide after displayTime. hide destroys
 * the window. Nothing schedules another show, so the card appears at most once.
 */
#include "panels/splash_window_controller.h"

#include "panels/splash_window.h"

namespace tallyfin {

SplashWindowController::SplashWindowController(MainQueue& queue, std::string version)
    : queue_(queue), version_(std::move(version)) {
    // Posting defers the window until the queue runs, instead of creating it inside the
    // constructor.
    queue_.post(lifetime_.guard([this] { show(); }));
}

SplashWindowController::~SplashWindowController() {
    // A hide still pending at destruction is cancelled, so the queue keeps no timer for a gone
    // controller.
    if (hideTimer_) {
        queue_.cancelTimer(*hideTimer_);
    }
}

const QWidget* SplashWindowController::window() const {
    return window_.get();
}

void SplashWindowController::show() {
    auto window = std::make_unique<SplashWindow>(version_);
    window->centreOnScreen();
    window->show();
    window->activateWindow();
    window_ = std::move(window);
    // The timer id is kept so the destructor can cancel the hide if the controller goes first.
    hideTimer_ = queue_.postAfter(displayTime, lifetime_.guard([this] { hide(); }));
}

void SplashWindowController::hide() {
    // The timer has fired, so its id is dropped; the destructor then has nothing to cancel.
    hideTimer_.reset();
    if (window_) {
        window_->hide();
    }
    // Destroying the window makes window() return null from now on.
    window_.reset();
}

}  // namespace tallyfin
