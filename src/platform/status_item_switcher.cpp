/*
 * Keeps exactly one active StatusItem and replaces it as the StatusNotifierWatcher appears on or
 * leaves the session bus. Each setter stores its value before forwarding it, so install can replay
 * the title, tooltip, label and click handler onto a new rendition. A notifier item that fails to
 * register falls back to the strip through a queued call.
 */
#include "platform/status_item_switcher.h"

#include <QDBusConnectionInterface>

#include "platform/indicator_strip.h"
#include "platform/status_notifier_item.h"

namespace tallyfin {
namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

}  // namespace

StatusItemSwitcher::StatusItemSwitcher(QString appId, QDBusConnection bus)
    : appId_(std::move(appId)) {
    // No watcher is created on this path, so nothing ever switches away from the strip.
    if (!bus.isConnected() || bus.interface() == nullptr) {
        useStrip();
        return;
    }
    bus_ = bus;
    watcher_ = new QDBusServiceWatcher(
        watcherService, bus,
        QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration,
        this);
    // A new registration always replaces the active item, even an existing notifier item.
    connect(watcher_, &QDBusServiceWatcher::serviceRegistered, this, [this] { useNotifierItem(); });
    connect(watcher_, &QDBusServiceWatcher::serviceUnregistered, this, [this] { useStrip(); });
    // The watcher reports only changes, so the current state is checked once here. Every branch
    // installs an item, so the setters can rely on active_.
    if (bus.interface()->isServiceRegistered(watcherService)) {
        useNotifierItem();
    } else {
        useStrip();
    }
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

QRect StatusItemSwitcher::anchorRect() const {
    return active_->anchorRect();
}

void StatusItemSwitcher::useNotifierItem() {
    // The old item goes first: its destructor gives up the bus name and object path, which are
    // fixed for the process and which the new item claims again.
    active_.reset();
    install(std::make_unique<StatusNotifierItem>(*bus_, appId_, [this] {
        // Queued because useStrip destroys the item, so it has to run after the item's own code
        // has returned.
        QMetaObject::invokeMethod(
            this, [this] { useStrip(); }, Qt::QueuedConnection);
    }));
}

void StatusItemSwitcher::useStrip() {
    // Nothing to do when the strip is already up, for example when the watcher leaves after a
    // failed registration.
    if (dynamic_cast<IndicatorStrip*>(active_.get()) != nullptr) {
        return;
    }
    install(std::make_unique<IndicatorStrip>());
}

void StatusItemSwitcher::install(std::unique_ptr<StatusItem> item) {
    active_ = std::move(item);
    active_->setClickHandler(clickHandler_);
    active_->setAccessibleLabel(accessibleLabel_);
    active_->setToolTip(toolTip_);
    // An empty title is not pushed, so the new rendition keeps its own default until the first
    // setTitle.
    if (!title_.runs.empty()) {
        active_->setTitle(title_);
    }
}

}  // namespace tallyfin
