/*
 * Each item registration is recorded, announced by signal and passed to the callback; a host
 * registration raises the host flag and its signal.
 */
#include "status_notifier_watcher_stub.h"

StatusNotifierWatcherStub::StatusNotifierWatcherStub(
    QObject& owner, std::function<void(const QString&)> itemRegistered)
    : QDBusAbstractAdaptor(&owner), itemRegistered_(std::move(itemRegistered)) {}

void StatusNotifierWatcherStub::setHostRegistered(bool registered) {
    hostRegistered_ = registered;
    if (registered) {
        Q_EMIT StatusNotifierHostRegistered();
    } else {
        Q_EMIT StatusNotifierHostUnregistered();
    }
}

void StatusNotifierWatcherStub::RegisterStatusNotifierItem(const QString& service) {
    items_.append(service);
    Q_EMIT StatusNotifierItemRegistered(service);
    itemRegistered_(service);
}

// The service name is ignored: any caller marks a host registered and emits the signal, even when
// one already was.
void StatusNotifierWatcherStub::RegisterStatusNotifierHost(const QString& /*service*/) {
    setHostRegistered(true);
}
