#include "platform/statusitem/status_item_switcher.h"

#include <QDBusConnectionInterface>

#include "platform/statusitem/indicator_strip.h"
#include "platform/statusitem/status_notifier_item.h"
#include "platform/statusitem/tray_icon_style.h"

namespace tallyfin {
namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

}  // namespace

StatusItemSwitcher::StatusItemSwitcher(StatusItemIdentity identity, SessionBusLink& bus)
    : identity_(std::move(identity)), bus_(bus) {
    connect(&bus_, &SessionBusLink::disconnected, this, [this] {
        watcher_.reset();
        useStrip();
    });
    connect(&bus_, &SessionBusLink::connected, this, [this] { followWatcher(); });
    followWatcher();
}

StatusItemSwitcher::~StatusItemSwitcher() = default;

void StatusItemSwitcher::setTitle(const StyledTitle& title) {
    title_ = title;
    active_->setTitle(title);
}

void StatusItemSwitcher::setToolTip(const QString& text) {
    toolTip_ = text;
    active_->setToolTip(text);
}

void StatusItemSwitcher::setAccessibleLabel(const QString& text) {
    accessibleLabel_ = text;
    active_->setAccessibleLabel(text);
}

void StatusItemSwitcher::setClickHandler(ClickHandler handler) {
    clickHandler_ = std::move(handler);
    active_->setClickHandler(clickHandler_);
}

void StatusItemSwitcher::setMenu(const StatusMenu& menu) {
    menu_ = menu;
    active_->setMenu(menu);
}

void StatusItemSwitcher::setMenuHandler(StatusMenuHandler handler) {
    menuHandler_ = std::move(handler);
    active_->setMenuHandler(menuHandler_);
}

QRect StatusItemSwitcher::anchorRect() const {
    return active_->anchorRect();
}

void StatusItemSwitcher::followWatcher() {
    const auto bus = bus_.connection();
    if (!bus || bus->interface() == nullptr) {
        useStrip();
        return;
    }
    watcher_ = std::make_unique<QDBusServiceWatcher>(watcherService, *bus,
                                                     QDBusServiceWatcher::WatchForOwnerChange);
    // A host that takes the name straight from another keeps no list of the old one's items,
    // so the item registers anew with it.
    connect(watcher_.get(), &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                if (newOwner.isEmpty()) {
                    useStrip();
                } else {
                    useNotifierItem();
                }
            });
    if (bus->interface()->isServiceRegistered(watcherService)) {
        useNotifierItem();
    } else {
        useStrip();
    }
}

void StatusItemSwitcher::useNotifierItem() {
    const auto bus = bus_.connection();
    if (!bus) {
        useStrip();
        return;
    }
    active_.reset();
    // A failure reported after the item was replaced concerns an item that is gone.
    const int generation = ++itemGeneration_;
    auto item = std::make_unique<StatusNotifierItem>(
        *bus, identity_, trayIconStyleFor(*bus, watcherService), [this, generation] {
            QMetaObject::invokeMethod(
                this,
                [this, generation] {
                    if (generation == itemGeneration_) {
                        useStrip();
                    }
                },
                Qt::QueuedConnection);
        });
    install(std::move(item));
}

void StatusItemSwitcher::useStrip() {
    if (dynamic_cast<IndicatorStrip*>(active_.get()) != nullptr) {
        return;
    }
    active_.reset();
    ++itemGeneration_;
    install(std::make_unique<IndicatorStrip>());
}

void StatusItemSwitcher::install(std::unique_ptr<StatusItem> item) {
    active_ = std::move(item);
    active_->setClickHandler(clickHandler_);
    active_->setMenuHandler(menuHandler_);
    active_->setMenu(menu_);
    active_->setAccessibleLabel(accessibleLabel_);
    active_->setToolTip(toolTip_);
    if (!title_.runs.empty()) {
        active_->setTitle(title_);
    }
}

}  // namespace tallyfin
