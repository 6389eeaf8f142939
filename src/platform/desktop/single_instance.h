#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QVariantMap>
#include <functional>

#include "platform/desktop/session_bus_link.h"

namespace tallyfin {

// One app per session: the running app owns its id as a name on the session bus and answers
// org.freedesktop.Application's Activate there, so that a second start can hand over to it.
//
// A restart of the bus takes the name away. Whenever the bus comes back, and whenever the name
// falls free while this instance does not hold it, the name is requested again; an instance that
// finds another holding it then (one started while the bus was away) hands over to that one, as
// a second start does, so that a session keeps one item and one app.
class SingleInstance final : public QObject {
public:
    // What claim() found.
    enum class Claim {
        owned,             // this start owns the name, or there is no bus to ask
        runningElsewhere,  // another instance owns it and was asked to show itself
    };

    // Both run on the main thread: `activated` whenever another start asks this one to show
    // itself, `superseded` when this running instance found another holding the name and is to
    // end.
    SingleInstance(SessionBusLink& bus, QString appId, std::function<void()> activated,
                   std::function<void()> superseded);
    ~SingleInstance() override;

    // Claims the name; if another instance holds it, asks that one to show itself.
    [[nodiscard]] Claim claim();

    // The object path of the app's interfaces, derived from the app id.
    [[nodiscard]] static QString objectPathFor(const QString& appId);

private:
    enum class Request { owned, heldElsewhere, unanswered };

    // Follows the name on `bus` and asks for it; a running instance that finds it held elsewhere
    // hands over.
    void claimAgain(QDBusConnection bus);
    Request request(QDBusConnection bus);

    SessionBusLink& bus_;
    QString appId_;
    std::function<void()> activated_;
    std::function<void()> superseded_;
    QObject exported_;
    QDBusServiceWatcher watcher_;
    bool owned_ = false;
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
