#include <QCoreApplication>
#include <QDBusConnection>
#include <cstdio>

#include "status_notifier_watcher_stub.h"

// Serves org.kde.StatusNotifierWatcher on the session bus until terminated, printing
// "registered <item service>" for each item that registers. Exits 1 when the name is taken.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QObject root;
    new StatusNotifierWatcherStub(root, [](const QString& service) {
        std::printf("registered %s\n", qPrintable(service));
        std::fflush(stdout);
    });
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &root,
                            QDBusConnection::ExportAdaptors) ||
        !bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"))) {
        std::fputs("status notifier watcher: could not claim the watcher's name\n", stderr);
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
