#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <set>

// One call of Notify, as the server received it, and the id it answered with.
struct ReceivedNotification {
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expireTimeout = 0;
    uint id = 0;
};

// A stand-in for the desktop's org.freedesktop.Notifications: it shows nothing, reports each
// notification to a callback and answers as GNOME Shell does: with the id it replaces when that
// one is still shown, else with a new id.
class NotificationServerStub final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    NotificationServerStub(QObject& owner,
                           std::function<void(const ReceivedNotification&)> received);

    // What a click on the notification `id` sends, when `action` is "default".
    void invokeAction(uint id, const QString& action);

public Q_SLOTS:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int expireTimeout);
    QStringList GetCapabilities();
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion);
    void CloseNotification(uint id);

Q_SIGNALS:
    void NotificationClosed(uint id, uint reason);
    void ActionInvoked(uint id, const QString& actionKey);

private:
    std::function<void(const ReceivedNotification&)> received_;
    std::set<uint> shown_;
    uint lastId_ = 0;
};

// The tests' handle on the stand-in, beside it on the bus: a click on a notification.
class NotificationClickAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.tallyfin.Test.NotificationClicks")

public:
    NotificationClickAdaptor(QObject& owner, NotificationServerStub& server);

public Q_SLOTS:
    void Click(uint id, const QString& action);

private:
    NotificationServerStub& server_;
};
