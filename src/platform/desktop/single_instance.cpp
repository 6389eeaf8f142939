#include "platform/desktop/single_instance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace tallyfin {
namespace {

constexpr int activateTimeoutMs = 5'000;

}  // namespace

SingleInstance::SingleInstance(SessionBusLink& bus, QString appId, std::function<void()> activated)
    : bus_(bus), appId_(std::move(appId)), activated_(std::move(activated)) {
    new ApplicationAdaptor(exported_, [this] {
        // After the caller has its answer, so that a slow panel never keeps it waiting.
        QMetaObject::invokeMethod(
            this, [this] { activated_(); }, Qt::QueuedConnection);
    });
    connect(&bus_, &SessionBusLink::connected, this, [this] {
        if (auto connection = bus_.connection()) {
            own(*connection);
        }
    });
}

SingleInstance::~SingleInstance() {
    if (auto connection = bus_.connection()) {
        connection->unregisterObject(objectPathFor(appId_));
        connection->unregisterService(appId_);
    }
}

SingleInstance::Claim SingleInstance::claim() {
    auto bus = bus_.connection();
    if (!bus || own(*bus)) {
        return Claim::owned;
    }
    QDBusMessage activate = QDBusMessage::createMethodCall(
        appId_, objectPathFor(appId_), QStringLiteral("org.freedesktop.Application"),
        QStringLiteral("Activate"));
    activate << QVariantMap();
    bus->call(activate, QDBus::BlockWithGui, activateTimeoutMs);
    return Claim::runningElsewhere;
}

QString SingleInstance::objectPathFor(const QString& appId) {
    QString path = QStringLiteral("/") + appId;
    path.replace(QLatin1Char('.'), QLatin1Char('/'));
    path.replace(QLatin1Char('-'), QLatin1Char('_'));
    return path;
}

// Taken without queueing: a start that finds the name taken hands over instead of waiting for it.
bool SingleInstance::own(QDBusConnection bus) {
    QDBusConnectionInterface* interface = bus.interface();
    if (interface == nullptr) {
        return true;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        interface->registerService(appId_, QDBusConnectionInterface::DontQueueService,
                                   QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceNotRegistered) {
        return false;
    }
    bus.registerObject(objectPathFor(appId_), &exported_, QDBusConnection::ExportAdaptors);
    return true;
}

ApplicationAdaptor::ApplicationAdaptor(QObject& owner, std::function<void()> activated)
    : QDBusAbstractAdaptor(&owner), activated_(std::move(activated)) {}

void ApplicationAdaptor::Activate(const QVariantMap& /*platformData*/) {
    activated_();
}

}  // namespace tallyfin
