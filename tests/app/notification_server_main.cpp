#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <cstdio>

#include "notification_server_stub.h"

// Serves org.freedesktop.Notifications on the session bus until terminated, printing one line per
// notification: "notify", then the app name, the icon, the "desktop-entry" hint, the summary and
// the body, separated by tabs. Prints "ready" once it holds the name; exits 1 when it cannot.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QObject root;
    new NotificationServerStub(root, [](const ReceivedNotification& notification) {
        std::printf(
            "notify\t%s\t%s\t%s\t%s\t%s\n", qPrintable(notification.appName),
            qPrintable(notification.appIcon),
            qPrintable(notification.hints.value(QStringLiteral("desktop-entry")).toString()),
            qPrintable(notification.summary), qPrintable(notification.body));
        std::fflush(stdout);
    });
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
