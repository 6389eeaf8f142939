#pragma once

#include <QDBusMessage>
#include <QList>
#include <QObject>

// Keeps the bus signals it is connected to, whole, in the order they arrive.
class DBusMessageRecorder final : public QObject {
    Q_OBJECT

public:
    QList<QDBusMessage> received;

public Q_SLOTS:
    void record(const QDBusMessage& message) { received.append(message); }
};
