/*
 * Builds the app's object graph from an AppEnvironment. The constructor resolves the version,
 * creates the view model, the limit notices and the splash, and sends notice clicks to the panel.
 * applicationDidFinishLaunching then adds the status item. Until that call showUsage does nothing,
 * because there is no controller yet. The destructor clears the click handler, so the notifier,
 * which outlives the delegate, keeps no callback into it.
 */
#include "app/app_delegate.h"

#include "app/app_version.h"
#include "app/limit_notice_controller.h"
#include "app/settings_windows.h"
#include "panels/splash_window_controller.h"

namespace tallyfin {

AppDelegate::AppDelegate(AppEnvironment environment)
    : environment_(std::move(environment)),
      version_(AppVersion::current(environment_.settings.recordedVersion)),
      viewModel_(UsageViewModel::create(environment_.services)),
      limitNotices_(LimitNoticeController::create(viewModel_, environment_.services.queue,
                                                  environment_.notifier)),
      splashWindow_(
          std::make_unique<SplashWindowController>(environment_.services.queue, version_)) {
    // The app keeps no window but the panel, so that is where a notice leads.
    environment_.notifier.setClickHandler([this] { showUsage(); });
}

AppDelegate::~AppDelegate() {
    environment_.notifier.setClickHandler({});
}

void AppDelegate::applicationDidFinishLaunching() {
    statusItemController_ = StatusItemController::create(
        viewModel_, environment_.services.queue, environment_.makeStatusItem(),
        environment_.makePopover(viewModel_, AboutFacts{version_, environment_.supportCode}),
        environment_.quit);
    environment_.services.queue.post([] { closeSettingsWindows(); });
}

void AppDelegate::showUsage() {
    if (statusItemController_) {
        statusItemController_->showPopover();
    }
}

}  // namespace tallyfin
