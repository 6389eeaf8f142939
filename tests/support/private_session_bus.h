#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <functional>

namespace tallyfin {

// Runs the event loop until `condition` holds, for at most ten seconds. Bus messages take real
// time to arrive; no timing is asserted.
inline bool waitFor(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(10'000);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A session bus of the test's own: a dbus-daemon that it starts and stops.
class PrivateSessionBus {
public:
    PrivateSessionBus() = default;
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;
    ~PrivateSessionBus() { stop(); }

    [[nodiscard]] static bool available() {
        return !QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty();
    }

    // Listens at `address` when given (a fixed address lets a test start a daemon again where
    // one was), else where the daemon chooses. A `configFile` replaces the session bus's own
    // configuration, for instance to leave out the services the daemon would start on demand.
    bool start(const QString& address = {}, const QString& configFile = {}) {
        QStringList arguments{
            configFile.isEmpty() ? QStringLiteral("--session") : "--config-file=" + configFile,
            "--nofork", "--nopidfile", "--print-address"};
        if (!address.isEmpty()) {
            arguments.append("--address=" + address);
        }
        daemon_.start(QStringLiteral("dbus-daemon"), arguments);
        if (!daemon_.waitForReadyRead(10'000)) {
            return false;
        }
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        return !address_.isEmpty();
    }

    void stop() {
        daemon_.kill();
        daemon_.waitForFinished();
    }

    [[nodiscard]] const QString& address() const { return address_; }

private:
    QProcess daemon_;
    QString address_;
};

}  // namespace tallyfin
