#include "platform/desktop/freedesktop_notifier.h"

#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>
#include <utility>

#include "platform/desktop/session_bus_link.h"

namespace tallyfin {
namespace {

// The server's own choice of how long a notice stays.
constexpr int serverExpiry = -1;

}  // namespace

FreedesktopNotifier::FreedesktopNotifier(SessionBusLink& bus, QString appName, QString appId)
    : bus_(bus), appName_(std::move(appName)), appId_(std::move(appId)) {}

void FreedesktopNotifier::notify(const DesktopNotice& notice) {
    const auto connection = bus_.connection();
    if (!connection) {
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), appId_}};
    call << appName_ << 0u << appId_ << QString::fromStdString(notice.summary)
         << QString::fromStdString(notice.body) << QStringList() << hints << serverExpiry;
    // The reply, an id or an error when no service answers, is of no use to the app.
    connection->send(call);
}

}  // namespace tallyfin
