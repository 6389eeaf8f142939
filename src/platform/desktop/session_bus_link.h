#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

namespace tallyfin {

// The app's link to the session bus. When the bus goes away under a running app the link says
// so at once, then tries again, less and less often, until a bus answers at the same address.
// Main thread only.
class SessionBusLink final : public QObject {
    Q_OBJECT

public:
    // Opens a new connection under the given connection name; it may come back unconnected.
    using Connect = std::function<QDBusConnection(const QString& name)>;

    static constexpr std::chrono::milliseconds defaultFirstRetry{1'000};
    static constexpr std::chrono::milliseconds longestRetry{60'000};

    explicit SessionBusLink(Connect connect = connectToSessionBus,
                            std::chrono::milliseconds firstRetry = defaultFirstRetry);
    ~SessionBusLink() override;

    // The live connection, if there is one.
    [[nodiscard]] std::optional<QDBusConnection> connection() const;

    [[nodiscard]] static QDBusConnection connectToSessionBus(const QString& name);

Q_SIGNALS:
    // A connection is up again after it was lost.
    void connected();
    // The connection was lost; connection() is empty from now until connected().
    void disconnected();

private Q_SLOTS:
    void busDisconnected();

private:
    bool tryConnect();
    void retryLater();

    Connect connect_;
    std::chrono::milliseconds firstRetry_;
    std::optional<QDBusConnection> connection_;
    QString connectionName_;
    int attempts_ = 0;
    std::chrono::milliseconds nextRetry_;
    QTimer retry_;
};

}  // namespace tallyfin
