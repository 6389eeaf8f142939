#pragma once

#include <QImage>
#include <functional>
#include <memory>
#include <string>

#include "menubar/popover.h"
#include "menubar/status_item_controller.h"
#include "panels/about_facts.h"
#include "platform/base/build_settings.h"
#include "platform/base/desktop_notifier.h"
#include "platform/statusitem/status_item.h"
#include "state/usage_view_model.h"

namespace tallyfin {

class LimitNoticeController;
class SplashWindowController;

// What the delegate builds the app from. The services outlive the delegate.
struct AppEnvironment {
    UsageViewModelEnvironment services;
    // What the build was told; the cards show the version from it.
    BuildSettings settings;
    // The About card's QR code of the support address; null when the build has none.
    QImage supportCode;
    std::function<std::unique_ptr<StatusItem>()> makeStatusItem;
    std::function<std::unique_ptr<Popover>(std::shared_ptr<UsageViewModel>, AboutFacts)>
        makePopover;
    std::function<void()> quit;
    DesktopNotifier& notifier;
};

// Builds and owns the object graph: the view model, the limit notices and the splash at
// construction, the status item once launching has finished. Main thread only.
class AppDelegate {
public:
    explicit AppDelegate(AppEnvironment environment);
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;
    ~AppDelegate();

    // Called once, on the first turn of the event loop.
    void applicationDidFinishLaunching();
    // Another start of the app asked this one to show itself, or a notice was clicked: the panel
    // opens at the item.
    void showUsage();

    [[nodiscard]] const std::shared_ptr<UsageViewModel>& viewModel() const { return viewModel_; }
    [[nodiscard]] const SplashWindowController& splashWindow() const { return *splashWindow_; }
    [[nodiscard]] StatusItemController* statusItemController() const {
        return statusItemController_.get();
    }

private:
    AppEnvironment environment_;
    // Looked up once, at launch: without a recorded version that runs git.
    std::string version_;
    std::shared_ptr<UsageViewModel> viewModel_;
    std::shared_ptr<LimitNoticeController> limitNotices_;
    std::unique_ptr<SplashWindowController> splashWindow_;
    std::shared_ptr<StatusItemController> statusItemController_;
};

}  // namespace tallyfin
