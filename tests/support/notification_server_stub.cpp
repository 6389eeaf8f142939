/*
 * Answers org.freedesktop.Notifications calls on a test bus, tracking which ids are shown so
 * Notify can reuse a replaced id, and turns clicks from the click adaptor into ActionInvoked
 * signals.
 */
#include "notification_server_stub.h"

NotificationServerStub::NotificationServerStub(
    QObject& owner, std::function<void(const ReceivedNotification&)> received)
    : QDBusAbstractAdaptor(&owner), received_(std::move(received)) {}

void NotificationServerStub::invokeAction(uint id, const QString& action) {
    Q_EMIT ActionInvoked(id, action);
}

uint NotificationServerStub::Notify(const QString& appName, uint replacesId, const QString& appIcon,
                                    const QString& summary, const QString& body,
                                    const QStringList& actions, const QVariantMap& hints,
                                    int expireTimeout) {
    // lastId_ is pre-incremented, so ids start at 1: a first Notify with replacesId 0 gets 1, a
    // second with replacesId 1 gets 1 again, and after CloseNotification(1) it gets 2.
    const uint id = shown_.contains(replacesId) ? replacesId : ++lastId_;
    shown_.insert(id);
    received_({appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout, id});
    return id;
}

QStringList NotificationServerStub::GetCapabilities() {
    return {QStringLiteral("actions"), QStringLiteral("body")};
}

// Qt D-Bus sends the return value as the first out argument, the name, before these three.
QString NotificationServerStub::GetServerInformation(QString& vendor, QString& version,
                                                     QString& specVersion) {
    vendor = QStringLiteral("Tallyfin tests");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("notification server stub");
}

void NotificationServerStub::CloseNotification(uint id) {
    shown_.erase(id);
    // Reason 3 is the notification spec's code for closed by a CloseNotification call.
    Q_EMIT NotificationClosed(id, 3);
}

NotificationClickAdaptor::NotificationClickAdaptor(QObject& owner, NotificationServerStub& server)
    : QDBusAbstractAdaptor(&owner), server_(server) {}

void NotificationClickAdaptor::Click(uint id, const QString& action) {
    server_.invokeAction(id, action);
}
