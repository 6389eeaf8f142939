#include "platform/statusitem/status_item_switcher.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <algorithm>

#include "platform/desktop/screen_selection_watch.h"
#include "platform/statusitem/indicator_strip.h"
#include "platform/statusitem/status_notifier_item.h"
#include "platform/statusitem/tray_icon_style.h"
#include "platform/statusitem/xembed_tray_icon.h"

namespace tallyfin {
namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
// The only version of the protocol there is; a watcher of another would not understand the item.
constexpr int protocolVersion = 0;

QDBusMessage busCall(const QString& method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                          QStringLiteral("/org/freedesktop/DBus"),
                                          QStringLiteral("org.freedesktop.DBus"), method);
}

// Runs `answered` with the reply to `message` once it comes. The wait belongs to `owner`: it
// ends unheard with it.
template <typename Answered>
void ask(QDBusConnection& bus, const QDBusMessage& message, QObject* owner, Answered answered) {
    auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(message), owner);
    QObject::connect(pending, &QDBusPendingCallWatcher::finished, owner,
                     [answered = std::move(answered)](QDBusPendingCallWatcher* call) mutable {
                         call->deleteLater();
                         answered(call->reply());
                     });
}

}  // namespace

StatusItemSwitcher::StatusItemSwitcher(StatusItemIdentity identity, SessionBusLink& bus,
                                       MonotonicClock clock, std::chrono::milliseconds firstRetry)
    : identity_(std::move(identity)),
      bus_(bus),
      clock_(std::move(clock)),
      firstRetry_(firstRetry),
      nextRetry_(firstRetry) {
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, [this] { hostsChanged(); });
    connect(&bus_, &SessionBusLink::disconnected, this, [this] { leaveBus(); });
    connect(&bus_, &SessionBusLink::connected, this, [this] { followBus(); });
    // A tray manager that replaces another takes the icon in anew.
    trayManager_ = std::make_unique<ScreenSelectionWatch>("_NET_SYSTEM_TRAY_S", [this](uint32_t) {
        trayIcon_.reset();
        if (fallback_) {
            placeFallback();
        }
    });
    followBus();
}

StatusItemSwitcher::~StatusItemSwitcher() = default;

template <typename Change>
void StatusItemSwitcher::toEach(Change change) {
    if (notifierItem_) {
        change(static_cast<StatusItem&>(*notifierItem_));
    }
    if (trayIcon_) {
        change(static_cast<StatusItem&>(*trayIcon_));
    }
    if (strip_) {
        change(static_cast<StatusItem&>(*strip_));
    }
}

void StatusItemSwitcher::setTitle(const StyledTitle& title) {
    title_ = title;
    toEach([&](StatusItem& item) { item.setTitle(title); });
}

void StatusItemSwitcher::setToolTip(const QString& text) {
    toolTip_ = text;
    toEach([&](StatusItem& item) { item.setToolTip(text); });
}

void StatusItemSwitcher::setAccessibleLabel(const QString& text) {
    accessibleLabel_ = text;
    toEach([&](StatusItem& item) { item.setAccessibleLabel(text); });
}

void StatusItemSwitcher::setClickHandler(ClickHandler handler) {
    clickHandler_ = std::move(handler);
    toEach([&](StatusItem& item) { item.setClickHandler(clickHandler_); });
}

void StatusItemSwitcher::setMenu(const StatusMenu& menu) {
    menu_ = menu;
    toEach([&](StatusItem& item) { item.setMenu(menu); });
}

void StatusItemSwitcher::setMenuHandler(StatusMenuHandler handler) {
    menuHandler_ = std::move(handler);
    toEach([&](StatusItem& item) { item.setMenuHandler(menuHandler_); });
}

void StatusItemSwitcher::setPanelShown(bool shown) {
    panelShown_ = shown;
    toEach([&](StatusItem& item) { item.setPanelShown(shown); });
}

void StatusItemSwitcher::reveal() {
    toEach([](StatusItem& item) { item.reveal(); });
}

QRect StatusItemSwitcher::anchorRect() const {
    if (strip_) {
        return strip_->anchorRect();
    }
    if (trayIcon_) {
        return trayIcon_->anchorRect();
    }
    return notifierItem_ ? notifierItem_->anchorRect() : QRect();
}

// The item is exported once per connection and stays for as long as it lasts. Until the watcher
// has answered, neither rendition shows: a strip that flashed up at every start on a desktop with
// a tray would be worse than a moment without either.
void StatusItemSwitcher::followBus() {
    std::optional<QDBusConnection> bus = bus_.connection();
    if (!bus) {
        useFallback();
        return;
    }
    notifierItem_ = std::make_unique<StatusNotifierItem>(*bus, identity_, clock_);
    if (!notifierItem_->isExported()) {
        notifierItem_.reset();
        useFallback();
        return;
    }
    hand(*notifierItem_);
    watcher_ = std::make_unique<QDBusServiceWatcher>(watcherService, *bus,
                                                     QDBusServiceWatcher::WatchForOwnerChange);
    connect(watcher_.get(), &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                if (newOwner.isEmpty()) {
                    watcherOwner_.clear();
                    registered_ = false;
                    useFallback();
                } else {
                    meetWatcher(newOwner);
                }
            });
    for (const char* signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"}) {
        bus->connect(watcherService, watcherPath, watcherService, QString::fromLatin1(signal), this,
                     SLOT(hostsChanged()));
    }
    bus->connect(watcherService, watcherPath, watcherService,
                 QStringLiteral("StatusNotifierItemUnregistered"), this,
                 SLOT(itemUnregistered(QString)));
    ask(*bus, busCall(QStringLiteral("GetNameOwner")) << watcherService, watcher_.get(),
        [this](const QDBusMessage& reply) {
            const QString owner =
                reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                    ? reply.arguments().constFirst().toString()
                    : QString();
            if (owner.isEmpty()) {
                if (watcherOwner_.isEmpty()) {
                    useFallback();
                }
            } else {
                meetWatcher(owner);
            }
        });
}

void StatusItemSwitcher::leaveBus() {
    watcher_.reset();
    watcherOwner_.clear();
    registered_ = false;
    retry_.stop();
    notifierItem_.reset();
    useFallback();
}

// The owner's name comes both from the question asked at start and from the bus's notice of a
// new owner; the item registers once with each owner.
void StatusItemSwitcher::meetWatcher(const QString& owner) {
    if (owner == watcherOwner_) {
        return;
    }
    watcherOwner_ = owner;
    registered_ = false;
    retry_.stop();
    nextRetry_ = firstRetry_;
    askHosts(owner);
}

void StatusItemSwitcher::hostsChanged() {
    if (!watcherOwner_.isEmpty()) {
        askHosts(watcherOwner_);
    }
}

// Watchers name an item by the service it registered with, or by its connection's unique name
// and object path, joined by "/" (KDE, Xfce) or "@" (GNOME).
void StatusItemSwitcher::itemUnregistered(const QString& item) {
    const std::optional<QDBusConnection> bus = bus_.connection();
    if (!registered_ || !notifierItem_ || !bus) {
        return;
    }
    const QString path = QString::fromLatin1(StatusNotifierItem::objectPath);
    const QString unique = bus->baseService();
    if (item == notifierItem_->serviceName() || item == unique + path ||
        item == unique + QLatin1Char('@') + path) {
        registered_ = false;
        registerAgainLater();
    }
}

void StatusItemSwitcher::registerAgainLater() {
    retry_.start(nextRetry_);
    nextRetry_ = std::min(nextRetry_ * 2, longestRetry);
}

// A watcher with no host draws nothing: the tray icon or the strip stands in until a host
// registers.
void StatusItemSwitcher::askHosts(const QString& owner) {
    std::optional<QDBusConnection> bus = bus_.connection();
    if (!bus || !watcher_) {
        return;
    }
    const QDBusMessage request =
        QDBusMessage::createMethodCall(owner, watcherPath,
                                       QStringLiteral("org.freedesktop.DBus.Properties"),
                                       QStringLiteral("GetAll"))
        << watcherService;
    ask(*bus, request, watcher_.get(), [this, owner](const QDBusMessage& reply) {
        if (owner != watcherOwner_) {
            return;
        }
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            useFallback();
            return;
        }
        const QVariantMap properties = qdbus_cast<QVariantMap>(reply.arguments().constFirst());
        const QVariant version = properties.value(QStringLiteral("ProtocolVersion"));
        const bool understood = !version.isValid() || version.toInt() == protocolVersion;
        const bool hosted =
            properties.value(QStringLiteral("IsStatusNotifierHostRegistered")).toBool();
        if (!understood || !hosted) {
            useFallback();
        } else if (registered_) {
            useNotifierItem();
        } else {
            registered_ = true;
            askHostProgram(owner);
        }
    });
}

// The icon suits the host before the host first reads it.
void StatusItemSwitcher::askHostProgram(const QString& owner) {
    std::optional<QDBusConnection> bus = bus_.connection();
    if (!bus || !watcher_) {
        return;
    }
    ask(*bus, busCall(QStringLiteral("GetConnectionUnixProcessID")) << owner, watcher_.get(),
        [this, owner](const QDBusMessage& reply) {
            if (owner != watcherOwner_ || !notifierItem_) {
                return;
            }
            const bool known =
                reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
            notifierItem_->setIconStyle(
                known ? trayIconStyleForProcess(reply.arguments().constFirst().toUInt())
                      : TrayIconStyle::figure);
            // As KDE's own items do, the item counts as shown once a watcher with a host knows
            // of it: GNOME's extension answers only once the icon is in its panel, which on a
            // busy login can take longer than a call may wait. Only a refusal brings the strip.
            useNotifierItem();
            notifierItem_->registerWith(owner, [this, owner](bool refused) {
                if (owner == watcherOwner_ && refused) {
                    registered_ = false;
                    useFallback();
                    registerAgainLater();
                }
            });
        });
}

void StatusItemSwitcher::useNotifierItem() {
    fallback_ = false;
    trayIcon_.reset();
    strip_.reset();
}

void StatusItemSwitcher::useFallback() {
    fallback_ = true;
    placeFallback();
}

void StatusItemSwitcher::placeFallback() {
    if (trayManager_->owner() != 0) {
        strip_.reset();
        if (!trayIcon_) {
            trayIcon_ = std::make_unique<XEmbedTrayIcon>();
            hand(*trayIcon_);
        }
    } else {
        trayIcon_.reset();
        if (!strip_) {
            strip_ = std::make_unique<IndicatorStrip>();
            hand(*strip_);
        }
    }
}

void StatusItemSwitcher::hand(StatusItem& item) const {
    item.setClickHandler(clickHandler_);
    item.setMenuHandler(menuHandler_);
    item.setMenu(menu_);
    item.setAccessibleLabel(accessibleLabel_);
    item.setToolTip(toolTip_);
    item.setPanelShown(panelShown_);
    if (!title_.runs.empty()) {
        item.setTitle(title_);
    }
}

}  // namespace tallyfin
