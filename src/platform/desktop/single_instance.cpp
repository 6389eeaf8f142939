/*
 * Keeps the app to one instance through its id as a session-bus name. claim() is called at start:
 * with no bus, or once the name is granted, it reports owned. When another process holds the name,
 * claim() calls that instance's Activate, blocking up to five seconds, and reports
 * runningElsewhere. Later, each reconnect of the link, and each unregistration of the name while
 * this instance does not hold it, asks again through claimAgain(), which calls superseded_ if
 * another instance won. request() is the only place the name is asked for; on success it sets
 * owned_ and exports exported_ at the path derived from the id.
 */
#include "platform/desktop/single_instance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace tallyfin {
namespace {

constexpr int activateTimeoutMs = 5'000;

}  // namespace

SingleInstance::SingleInstance(SessionBusLink& bus, QString appId, std::function<void()> activated,
                               std::function<void()> superseded)
    : bus_(bus),
      appId_(std::move(appId)),
      activated_(std::move(activated)),
      superseded_(std::move(superseded)) {
    watcher_.setWatchedServices({appId_});
    watcher_.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    // The adaptor takes exported_ as its parent, which owns and deletes it.
    new ApplicationAdaptor(exported_, [this] {
        // After the caller has its answer, so that a slow panel never keeps it waiting.
        QMetaObject::invokeMethod(
            this, [this] { activated_(); }, Qt::QueuedConnection);
    });
    connect(&bus_, &SessionBusLink::connected, this, [this] {
        if (auto connection = bus_.connection()) {
            claimAgain(*connection);
        }
    });
    // The name goes with the lost connection, so the next reconnect must ask for it again.
    connect(&bus_, &SessionBusLink::disconnected, this, [this] { owned_ = false; });
    connect(&watcher_, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        // Only an instance without the name reacts when it falls free.
        if (auto connection = bus_.connection(); connection && !owned_) {
            claimAgain(*connection);
        }
    });
}

SingleInstance::~SingleInstance() {
    if (auto connection = bus_.connection()) {
        connection->unregisterObject(objectPathFor(appId_));
        if (owned_) {
            connection->unregisterService(appId_);
        }
    }
}

SingleInstance::Claim SingleInstance::claim() {
    auto bus = bus_.connection();
    if (!bus) {
        return Claim::owned;
    }
    // Each connection is a new object, so the watcher is pointed at the current one here and again
    // in claimAgain().
    watcher_.setConnection(*bus);
    // An unanswered request also counts as owned, so the app then runs on alone.
    if (request(*bus) != Request::heldElsewhere) {
        return Claim::owned;
    }
    QDBusMessage activate = QDBusMessage::createMethodCall(
        appId_, objectPathFor(appId_), QStringLiteral("org.freedesktop.Application"),
        QStringLiteral("Activate"));
    // Activate takes one platform-data dictionary, sent empty.
    activate << QVariantMap();
    // The reply is not checked, so the result is runningElsewhere whatever the call returns.
    bus->call(activate, QDBus::BlockWithGui, activateTimeoutMs);
    return Claim::runningElsewhere;
}

// For example, org.example.my-app becomes /org/example/my-app and then /org/example/my_app.
QString SingleInstance::objectPathFor(const QString& appId) {
    QString path = QStringLiteral("/") + appId;
    path.replace(QLatin1Char('.'), QLatin1Char('/'));
    path.replace(QLatin1Char('-'), QLatin1Char('_'));
    return path;
}

void SingleInstance::claimAgain(QDBusConnection bus) {
    watcher_.setConnection(bus);
    if (request(bus) == Request::heldElsewhere) {
        superseded_();
    }
}

// Taken without queueing: a start that finds the name taken hands over instead of waiting for it.
// An unanswered request leaves this instance going on alone until the name falls free.
SingleInstance::Request SingleInstance::request(QDBusConnection bus) {
    QDBusConnectionInterface* interface = bus.interface();
    if (interface == nullptr) {
        return Request::unanswered;
    }
    // The name is neither queued for nor open to being taken over later by another start.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        interface->registerService(appId_, QDBusConnectionInterface::DontQueueService,
                                   QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) {
        return Request::unanswered;
    }
    // Without queueing, a name held elsewhere is answered with ServiceNotRegistered.
    if (reply.value() == QDBusConnectionInterface::ServiceNotRegistered) {
        return Request::heldElsewhere;
    }
    // Any other reply counts as holding the name.
    owned_ = true;
    bus.registerObject(objectPathFor(appId_), &exported_, QDBusConnection::ExportAdaptors);
    return Request::owned;
}

ApplicationAdaptor::ApplicationAdaptor(QObject& owner, std::function<void()> activated)
    : QDBusAbstractAdaptor(&owner), activated_(std::move(activated)) {}

// The callback from SingleInstance queues the real work, so this reply returns at once.
void ApplicationAdaptor::Activate(const QVariantMap& /*platformData*/) {
    activated_();
}

}  // namespace tallyfin
