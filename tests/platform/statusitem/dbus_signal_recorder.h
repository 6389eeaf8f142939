#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QStringList>

// Collects the bus signals it is connected to, as "Member(arg, arg...)".
class DBusSignalRecorder final : public QObject {
    Q_OBJECT

public:
    QStringList received;

public Q_SLOTS:
    void record(const QDBusMessage& message) {
        QStringList arguments;
        for (const auto& argument : message.arguments()) {
            arguments.append(argument.toString());
        }
        received.append(message.member() + "(" + arguments.join(", ") + ")");
    }
};
