#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <map>
#include <string>

#include "platform/base/desktop_notifier.h"

namespace tallyfin {

class SessionBusLink;

// Notices through the desktop's notification service (org.freedesktop.Notifications) on the
// session bus the link holds at the moment. With no bus, or no service on it, a notice goes
// nowhere and nothing else happens. Each notice offers the service a default action, which the
// desktop invokes when the notice is clicked. Main thread only.
class FreedesktopNotifier final : public QObject, public DesktopNotifier {
    Q_OBJECT

public:
    // `appName` is shown as the sender; `appId` names the app's icon and its desktop entry, by
    // which the desktop's own settings can silence it. The link outlives the notifier.
    FreedesktopNotifier(SessionBusLink& bus, QString appName, QString appId);

    void notify(const DesktopNotice& notice) override;
    void setClickHandler(std::function<void()> clicked) override;

private Q_SLOTS:
    void actionInvoked(uint id, const QString& action);

private:
    void listenOn(QDBusConnection connection);
    [[nodiscard]] bool isShownHere(uint id) const;

    SessionBusLink& bus_;
    QString appName_;
    QString appId_;
    std::function<void()> clicked_;
    // The id the service gave the last notice of each topic; a new service knows none of them.
    std::map<std::string, uint> shownByTopic_;
};

}  // namespace tallyfin
