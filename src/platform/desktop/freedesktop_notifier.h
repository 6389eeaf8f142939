#pragma once

#include <QString>

#include "platform/base/desktop_notifier.h"

namespace tallyfin {

class SessionBusLink;

// Notices through the desktop's notification service (org.freedesktop.Notifications) on the
// session bus the link holds at the moment. With no bus, or no service on it, a notice goes
// nowhere and nothing else happens. Main thread only.
class FreedesktopNotifier final : public DesktopNotifier {
public:
    // `appName` is shown as the sender; `appId` names the app's icon and its desktop entry, by
    // which the desktop's own settings can silence it. The link outlives the notifier.
    FreedesktopNotifier(SessionBusLink& bus, QString appName, QString appId);

    void notify(const DesktopNotice& notice) override;

private:
    SessionBusLink& bus_;
    QString appName_;
    QString appId_;
};

}  // namespace tallyfin
