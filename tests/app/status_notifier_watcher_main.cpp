#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <cstdio>

#include "status_notifier_watcher_stub.h"

// Serves org.kde.StatusNotifierWatcher on the session bus until terminated, printing
// "registered <item> of process <pid>" for each item that registers. Exits 1 when the name is
// taken, unless started with --replace, which takes the name from the watcher that holds it (as a
// new desktop shell does).
int main(int argc, char** argv) {
    const bool replace = argc == 2 && QByteArrayView(argv[1]) == "--replace";
    QCoreApplication application(argc, argv);
    QObject root;
    QDBusConnection bus = QDBusConnection::sessionBus();
    new StatusNotifierWatcherStub(root, [&bus](const QString& item) {
        // An item registered by its path is named "<its connection>/<path>".
        const QDBusReply<uint> pid =
            bus.interface()->servicePid(item.section(QLatin1Char('/'), 0, 0));
        std::printf("registered %s of process %u\n", qPrintable(item),
                    pid.isValid() ? pid.value() : 0);
        std::fflush(stdout);
    });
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
