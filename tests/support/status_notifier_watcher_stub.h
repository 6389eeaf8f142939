#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>
#include <functional>

// A stand-in for the desktop's org.kde.StatusNotifierWatcher: it accepts every item and reports
// each registration to a callback. It starts with a host, as a desktop's tray does, unless told
// to wait for one, and speaks the protocol's version 0 unless told otherwise.
class StatusNotifierWatcherStub final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

public:
    StatusNotifierWatcherStub(QObject& owner, std::function<void(const QString&)> itemRegistered);

    [[nodiscard]] QStringList registeredItems() const { return items_; }
    [[nodiscard]] bool isHostRegistered() const { return hostRegistered_; }
    [[nodiscard]] int protocolVersion() const { return protocolVersion_; }

    void setHostRegistered(bool registered);
    void setProtocolVersion(int version) { protocolVersion_ = version; }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& service);
    void RegisterStatusNotifierHost(const QString& service);

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierHostRegistered();
    void StatusNotifierHostUnregistered();

private:
    std::function<void(const QString&)> itemRegistered_;
    QStringList items_;
    bool hostRegistered_ = true;
    int protocolVersion_ = 0;
};
