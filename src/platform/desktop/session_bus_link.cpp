/*
 * Keeps one session-bus connection alive. Each attempt opens a connection under a fresh name and
 * keeps it only if it is connected and can subscribe to the local Disconnected signal. A failed
 * attempt arms a single-shot timer whose delay doubles up to longestRetry, and success resets the
 * delay. A lost bus clears connection(), emits disconnected() and restarts that cycle, which emits
 * connected() once it succeeds.
 */
#include "platform/desktop/session_bus_link.h"

#include <algorithm>

namespace tallyfin {
namespace {

// The D-Bus library emits Disconnected on this path and interface when the connection drops.
const QString localPath = QStringLiteral("/org/freedesktop/DBus/Local");
const QString localInterface = QStringLiteral("org.freedesktop.DBus.Local");

}  // namespace

SessionBusLink::SessionBusLink(Connect connect, std::chrono::milliseconds firstRetry)
    : connect_(std::move(connect)), firstRetry_(firstRetry), nextRetry_(firstRetry) {
    retry_.setSingleShot(true);
    QObject::connect(&retry_, &QTimer::timeout, this, [this] {
        if (tryConnect()) {
            Q_EMIT connected();
        } else {
            retryLater();
        }
    });
    // The first attempt emits nothing, as no receiver can be connected yet.
    if (!tryConnect()) {
        retryLater();
    }
}

SessionBusLink::~SessionBusLink() {
    if (connection_) {
        connection_.reset();
        QDBusConnection::disconnectFromBus(connectionName_);
    }
}

std::optional<QDBusConnection> SessionBusLink::connection() const {
    return connection_;
}

QDBusConnection SessionBusLink::connectToSessionBus(const QString& name) {
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
}

// A lost connection stays lost, so each attempt opens a connection of its own name, and each link
// names its own.
bool SessionBusLink::tryConnect() {
    // The name joins the link's address in hex with the attempt count, so it differs across links
    // and attempts.
    const QString name = QStringLiteral("tallyfin-session-%1-%2")
                             .arg(reinterpret_cast<quintptr>(this), 0, 16)
                             .arg(++attempts_);
    QDBusConnection candidate = connect_(name);
    if (!candidate.isConnected() ||
        !candidate.connect(QString(), localPath, localInterface, QStringLiteral("Disconnected"),
                           this, SLOT(busDisconnected()))) {
        // The failed connection is released so that its name does not linger.
        QDBusConnection::disconnectFromBus(name);
        return false;
    }
    connection_ = candidate;
    connectionName_ = name;
    nextRetry_ = firstRetry_;
    return true;
}

void SessionBusLink::retryLater() {
    retry_.start(nextRetry_);
    // With the default first retry the waits run 1, 2, 4, 8, 16, 32 seconds, then 60 seconds each.
    nextRetry_ = std::min(nextRetry_ * 2, longestRetry);
}

void SessionBusLink::busDisconnected() {
    // A second Disconnected after the connection was already dropped is ignored.
    if (!connection_) {
        return;
    }
    connection_.reset();
    // Not from inside the connection's own delivery of the signal.
    QMetaObject::invokeMethod(
        this, [name = connectionName_] { QDBusConnection::disconnectFromBus(name); },
        Qt::QueuedConnection);
    // Emitted after connection_ is cleared, so handlers already find connection() empty.
    Q_EMIT disconnected();
    retryLater();
}

}  // namespace tallyfin
