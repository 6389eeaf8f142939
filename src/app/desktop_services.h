#pragma once

#include <memory>

#include "app/app_delegate.h"
#include "app/idle_heap_trimmer.h"
#include "platform/base/build_settings.h"
#include "platform/base/system_wall_clock.h"
#include "platform/desktop/freedesktop_notifier.h"
#include "platform/desktop/qt_main_queue.h"
#include "platform/desktop/session_bus_link.h"
#include "platform/system/xdg_autostart_login_items.h"
#include "state/helper_fetch_runner.h"

namespace tallyfin {

// The production services of the app, for the user who runs it, as `settings` describe it.
// Construct on the main thread once the application object exists; members are destroyed in
// reverse, fetches first.
class DesktopServices {
public:
    explicit DesktopServices(BuildSettings settings);
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    // The delegate's environment: the services above, fetches through the app's own fetch
    // helper, and the desktop's status item with the panel under it.
    [[nodiscard]] AppEnvironment appEnvironment();

    [[nodiscard]] SessionBusLink& sessionBus() { return sessionBus_; }

private:
    BuildSettings settings_;
    QtMainQueue queue_;
    SystemWallClock clock_;
    XdgAutostartLoginItems loginItems_;
    HelperFetchRunner fetches_;
    IdleHeapTrimmer heapTrimmer_;
    SessionBusLink sessionBus_;
    FreedesktopNotifier notifier_;
};

}  // namespace tallyfin
