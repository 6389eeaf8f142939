#include "app/desktop_services.h"

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/fetch_helper_location.h"
#include "menubar/panel_popover.h"
#include "panels/usage_menu_view.h"
#include "platform/base/build_settings.h"
#include "platform/statusitem/status_item_switcher.h"
#include "platform/system/user_home_directory.h"

namespace tallyfin {
namespace {

std::filesystem::path executablePath() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

QString appId() {
    return QString::fromUtf8(BuildSettings::appId().data(),
                             static_cast<qsizetype>(BuildSettings::appId().size()));
}

}  // namespace

DesktopServices::DesktopServices()
    : loginItems_(XdgAutostartLoginItems::configFolderFor(std::getenv("XDG_CONFIG_HOME"),
                                                          currentUserHomeDirectory()),
                  executablePath(), std::string(BuildSettings::appId())),
      fetches_(queue_, fetchHelperBeside(executablePath(), BuildSettings::fetchHelper())),
      heapTrimmer_(queue_),
      notifier_(sessionBus_, QStringLiteral("Tallyfin"), appId()) {
    QCoreApplication::instance()->installEventFilter(&heapTrimmer_);
}

AppEnvironment DesktopServices::appEnvironment() {
    return AppEnvironment{
        UsageViewModelEnvironment{queue_, clock_, fetches_, loginItems_},
        [this] { return std::make_unique<StatusItemSwitcher>(appId(), sessionBus_); },
        [this](std::shared_ptr<UsageViewModel> viewModel) {
            return std::make_unique<PanelPopover>([this, viewModel = std::move(viewModel)] {
                auto view = std::make_unique<UsageMenuView>(viewModel, queue_,
                                                            [] { QCoreApplication::quit(); });
                UsageMenuView* shown = view.get();
                return PopoverContent{std::move(view), [shown] { shown->showAbout(); }};
            });
        },
        [] { QCoreApplication::quit(); },
        notifier_,
    };
}

}  // namespace tallyfin
