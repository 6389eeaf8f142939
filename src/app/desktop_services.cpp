/*
 * Builds and owns the production services. It hands them to the app delegate as an environment of
 * references and factories. Members are initialised in declaration order, so each one may use the
 * members declared before it. The factories capture this, so the services must outlive every use
 * of the environment.
 */
#include "app/desktop_services.h"

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/install_location.h"
#include "app/support_code.h"
#include "menubar/compositor_window_placer.h"
#include "menubar/panel_popover.h"
#include "panels/about_text.h"
#include "panels/usage_menu_view.h"
#include "platform/base/monotonic_clock.h"
#include "platform/statusitem/status_item_switcher.h"
#include "platform/system/user_home_directory.h"
#include "state/menu_bar_title.h"

namespace tallyfin {
namespace {

// Returns an empty path when the link cannot be read. Every path built beside an empty path is
// then empty too.
std::filesystem::path executablePath() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

// How the app's autostart entry names it; only an entry with the marker is the app's own.
AutostartEntry::Identity autostartIdentity(const std::string& appId) {
    return {appId, appName, tagline, "X-Tallyfin-Autostart"};
}

StatusItemIdentity statusItemIdentity(const std::string& appId) {
    return {QString::fromStdString(appId),
            QString::fromUtf8(widestMenuBarTitle.data(), widestMenuBarTitle.size())};
}

}  // namespace

// `settings_` comes first among the members, so `loginItems_` and `fetches_` already read the
// moved-in settings here. `notifier_` likewise follows `sessionBus_`.
DesktopServices::DesktopServices(BuildSettings settings)
    : settings_(std::move(settings)),
      loginItems_(XdgAutostartLoginItems::configFolderFor(std::getenv("XDG_CONFIG_HOME"),
                                                          currentUserHomeDirectory()),
                  executablePath(), autostartIdentity(settings_.appId)),
      fetches_(queue_, installedBeside(executablePath(), settings_.fetchHelper)),
      heapTrimmer_(queue_),
      notifier_(sessionBus_, appName, QString::fromStdString(settings_.appId)) {
    // Requires an application object. The trimmer then sees hide events from every object in the
    // app.
    QCoreApplication::instance()->installEventFilter(&heapTrimmer_);
}

AppEnvironment DesktopServices::appEnvironment() {
    return AppEnvironment{
        UsageViewModelEnvironment{queue_, clock_, fetches_, loginItems_},
        settings_,
        supportCode(settings_.supportUrl),
        [this] {
            return std::make_unique<StatusItemSwitcher>(statusItemIdentity(settings_.appId),
                                                        sessionBus_);
        },
        [this](std::shared_ptr<UsageViewModel> viewModel, AboutFacts about) {
            return std::make_unique<PanelPopover>(
                [this, viewModel = std::move(viewModel), about = std::move(about)] {
                    // Each panel builds a fresh view on request, sharing the one view model and
                    // giving the view a Quit action.
                    auto view = std::make_unique<UsageMenuView>(viewModel, queue_, about,
                                                                [] { QCoreApplication::quit(); });
                    UsageMenuView* shown = view.get();
                    // The raw pointer stays valid as long as the view that this content owns.
                    return PopoverContent{std::move(view), [shown] { shown->showAbout(); }};
                },
                steadyNow, compositorWindowPlacer([this] { return sessionBus_.connection(); }));
        },
        [] { QCoreApplication::quit(); },
        notifier_,
    };
}

}  // namespace tallyfin
