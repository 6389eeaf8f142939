#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>
#include <functional>

// A stand-in for the desktop's org.kde.StatusNotifierWatcher: it accepts every item and host
// and reports each item registration to a callback.
class StatusNotifierWatcherStub final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

public:
    StatusNotifierWatcherStub(QObject& owner, std::function<void(const QString&)> itemRegistered);

    [[nodiscard]] QStringList registeredItems() const { return items_; }
    [[nodiscard]] bool isHostRegistered() const { return true; }
    [[nodiscard]] int protocolVersion() const { return 0; }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& service);
    void RegisterStatusNotifierHost(const QString& service);

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierHostRegistered();

private:
    std::function<void(const QString&)> itemRegistered_;
    QStringList items_;
};
