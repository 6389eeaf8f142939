#include "notification_server_stub.h"

NotificationServerStub::NotificationServerStub(
    QObject& owner, std::function<void(const ReceivedNotification&)> received)
    : QDBusAbstractAdaptor(&owner), received_(std::move(received)) {}

uint NotificationServerStub::Notify(const QString& appName, uint replacesId, const QString& appIcon,
                                    const QString& summary, const QString& body,
                                    const QStringList& actions, const QVariantMap& hints,
                                    int expireTimeout) {
    received_({appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout});
    return ++lastId_;
}

QStringList NotificationServerStub::GetCapabilities() {
    return {QStringLiteral("body")};
}

QString NotificationServerStub::GetServerInformation(QString& vendor, QString& version,
                                                     QString& specVersion) {
    vendor = QStringLiteral("Tallyfin tests");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("notification server stub");
}

void NotificationServerStub::CloseNotification(uint id) {
    Q_EMIT NotificationClosed(id, 3);
}
