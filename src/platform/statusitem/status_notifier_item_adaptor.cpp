#include "platform/statusitem/status_notifier_item_adaptor.h"

#include "platform/statusitem/status_notifier_item.h"

namespace tallyfin {

StatusNotifierItemAdaptor::StatusNotifierItemAdaptor(StatusNotifierItem& item)
    : QDBusAbstractAdaptor(&item), item_(item) {
    setAutoRelaySignals(false);
}

QString StatusNotifierItemAdaptor::category() const {
    return QStringLiteral("ApplicationStatus");
}

QString StatusNotifierItemAdaptor::id() const {
    return item_.appId();
}

QString StatusNotifierItemAdaptor::title() const {
    return item_.accessibleLabel();
}

QString StatusNotifierItemAdaptor::status() const {
    return QStringLiteral("Active");
}

int StatusNotifierItemAdaptor::windowId() const {
    return 0;
}

QString StatusNotifierItemAdaptor::iconName() const {
    return {};
}

SniIconPixmapList StatusNotifierItemAdaptor::iconPixmap() const {
    return item_.iconPixmaps();
}

SniToolTip StatusNotifierItemAdaptor::toolTip() const {
    return item_.toolTip();
}

bool StatusNotifierItemAdaptor::itemIsMenu() const {
    return false;
}

QDBusObjectPath StatusNotifierItemAdaptor::menu() const {
    return QDBusObjectPath(item_.menuPath());
}

QString StatusNotifierItemAdaptor::xAyatanaLabel() const {
    return item_.label();
}

QString StatusNotifierItemAdaptor::xAyatanaLabelGuide() const {
    return item_.labelGuide();
}

void StatusNotifierItemAdaptor::Activate(int x, int y) {
    item_.activate(x, y);
}

void StatusNotifierItemAdaptor::SecondaryActivate(int x, int y) {
    item_.activate(x, y);
}

void StatusNotifierItemAdaptor::ContextMenu(int x, int y) {
    item_.showContextMenu(x, y);
}

void StatusNotifierItemAdaptor::Scroll(int /*delta*/, const QString& /*orientation*/) {}

}  // namespace tallyfin
