#include "platform/desktop/freedesktop_notifier.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>
#include <utility>

#include "platform/desktop/session_bus_link.h"

namespace tallyfin {
namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
// The action a desktop invokes when the notice itself is clicked; its label is what desktops
// that list actions show.
const QString defaultAction = QStringLiteral("default");
// The server's own choice of how long a notice stays.
constexpr int serverExpiry = -1;

uchar urgencyLevel(DesktopNotice::Urgency urgency) {
    switch (urgency) {
        case DesktopNotice::Urgency::normal:
            return 1;
        case DesktopNotice::Urgency::critical:
            return 2;
    }
    return 1;
}

}  // namespace

FreedesktopNotifier::FreedesktopNotifier(SessionBusLink& bus, QString appName, QString appId)
    : bus_(bus), appName_(std::move(appName)), appId_(std::move(appId)) {
    if (auto connection = bus_.connection()) {
        listenOn(*connection);
    }
    connect(&bus_, &SessionBusLink::connected, this, [this] {
        if (auto connection = bus_.connection()) {
            listenOn(*connection);
        }
    });
    connect(&bus_, &SessionBusLink::disconnected, this, [this] { shownByTopic_.clear(); });
}

void FreedesktopNotifier::notify(const DesktopNotice& notice) {
    const auto connection = bus_.connection();
    if (!connection) {
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    const auto shown = shownByTopic_.find(notice.topic);
    const uint replaces = shown != shownByTopic_.end() ? shown->second : 0u;
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), appId_},
        {QStringLiteral("urgency"), QVariant::fromValue(urgencyLevel(notice.urgency))},
    };
    // The default action's label is what desktops that list a notice's actions show.
    call << appName_ << replaces << appId_ << QString::fromStdString(notice.summary)
         << QString::fromStdString(notice.body)
         << QStringList{defaultAction, QCoreApplication::translate("Notice", "Show Usage")} << hints
         << serverExpiry;
    // The service's id for the notice is what the next notice of its topic replaces, and what a
    // click on it names. With no service there is no reply worth hearing.
    auto* watcher = new QDBusPendingCallWatcher(connection->asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, topic = notice.topic](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<uint> reply = *finished;
                if (reply.isValid() && reply.value() != 0) {
                    shownByTopic_[topic] = reply.value();
                }
                finished->deleteLater();
            });
}

void FreedesktopNotifier::setClickHandler(std::function<void()> clicked) {
    clicked_ = std::move(clicked);
}

// Services send ActionInvoked to every client that listens, for every app's notices.
void FreedesktopNotifier::actionInvoked(uint id, const QString& action) {
    if (action == defaultAction && isShownHere(id) && clicked_) {
        clicked_();
    }
}

void FreedesktopNotifier::listenOn(QDBusConnection connection) {
    connection.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                       SLOT(actionInvoked(uint, QString)));
}

bool FreedesktopNotifier::isShownHere(uint id) const {
    for (const auto& [topic, shown] : shownByTopic_) {
        if (shown == id) {
            return true;
        }
    }
    return false;
}

}  // namespace tallyfin
