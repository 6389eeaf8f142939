#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>
#include <functional>

#include "platform/desktop/session_bus_link.h"

namespace tallyfin {

// One app per session: the running app owns its id as a name on the session bus and answers
// org.freedesktop.Application's Activate there, so that a second start can hand over to it.
class SingleInstance final : public QObject {
public:
    // What claim() found.
    enum class Claim {
        owned,             // this start owns the name, or there is no bus to ask
        runningElsewhere,  // another instance owns it and was asked to show itself
    };

    // `activated` runs on the main thread whenever another start asks this one to show itself.
    SingleInstance(SessionBusLink& bus, QString appId, std::function<void()> activated);
    ~SingleInstance() override;

    // Claims the name; if another instance holds it, asks that one to show itself. Claimed again
    // whenever the bus comes back.
    [[nodiscard]] Claim claim();

    // The object path of the app's interfaces, derived from the app id.
    [[nodiscard]] static QString objectPathFor(const QString& appId);

private:
    // Whether this start may go on as the one instance.
    bool own(QDBusConnection bus);

    SessionBusLink& bus_;
    QString appId_;
    std::function<void()> activated_;
    QObject exported_;
};

// org.freedesktop.Application, of which the app only needs Activate.
class ApplicationAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    ApplicationAdaptor(QObject& owner, std::function<void()> activated);

public Q_SLOTS:
    void Activate(const QVariantMap& platformData);

private:
    std::function<void()> activated_;
};

}  // namespace tallyfin
