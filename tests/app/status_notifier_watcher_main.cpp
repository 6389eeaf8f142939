#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <cstdio>

#include "status_notifier_watcher_stub.h"

// Serves org.kde.StatusNotifierWatcher on the session bus until terminated, printing
// "registered <item service>" for each item that registers. Exits 1 when the name is taken,
// unless started with --replace, which takes the name from the watcher that holds it (as a new
// desktop shell does).
int main(int argc, char** argv) {
    const bool replace = argc == 2 && QByteArrayView(argv[1]) == "--replace";
    QCoreApplication application(argc, argv);
    QObject root;
    new StatusNotifierWatcherStub(root, [](const QString& service) {
        std::printf("registered %s\n", qPrintable(service));
        std::fflush(stdout);
    });
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &root,
                            QDBusConnection::ExportAdaptors)) {
        std::fputs("status notifier watcher: could not export the watcher\n", stderr);
        return 1;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> claimed =
        bus.interface()->registerService(QStringLiteral("org.kde.StatusNotifierWatcher"),
                                         replace ? QDBusConnectionInterface::ReplaceExistingService
                                                 : QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::AllowReplacement);
    if (!claimed.isValid() || claimed.value() != QDBusConnectionInterface::ServiceRegistered) {
        std::fputs("status notifier watcher: could not claim the watcher's name\n", stderr);
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
