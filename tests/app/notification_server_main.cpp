#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <cstdio>

#include "notification_server_stub.h"

// Serves org.freedesktop.Notifications on the session bus until terminated, printing one line per
// notification: "notify", then the id it answered with, the id to replace, the app name, the icon,
// the "desktop-entry" hint, the "urgency" hint, the actions (joined by commas), the summary and
// the body, separated by tabs. Prints "ready" once it holds the name; exits 1 when it cannot.
// app.tallyfin.Test.NotificationClicks.Click(id, action) on the same object clicks a notification.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QObject root;
    auto* server = new NotificationServerStub(root, [](const ReceivedNotification& notification) {
        std::printf(
            "notify\t%u\t%u\t%s\t%s\t%s\t%d\t%s\t%s\t%s\n", notification.id,
            notification.replacesId, qPrintable(notification.appName),
            qPrintable(notification.appIcon),
            qPrintable(notification.hints.value(QStringLiteral("desktop-entry")).toString()),
            notification.hints.value(QStringLiteral("urgency"), -1).toInt(),
            qPrintable(notification.actions.join(QLatin1Char(','))),
            qPrintable(notification.summary), qPrintable(notification.body));
        std::fflush(stdout);
    });
    new NotificationClickAdaptor(root, *server);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &root,
                            QDBusConnection::ExportAdaptors) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        std::fputs("notification server: could not claim org.freedesktop.Notifications\n", stderr);
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
