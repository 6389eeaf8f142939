/*
 * Answers the bus on behalf of a StatusNotifierItem. Each property read asks the item afresh, and
 * each click the host reports is passed on to the item. The properties with nothing to show answer
 * empty, false or zero. Signals are never sent by the adaptor itself; the item emits them on it
 * after each change. The labelled variant adds only the Ayatana label, read from the item's plain
 * title.
 */
#include "platform/statusitem/status_notifier_item_adaptor.h"

#include "platform/statusitem/status_notifier_item.h"

namespace tallyfin {

StatusNotifierItemAdaptor::StatusNotifierItemAdaptor(StatusNotifierItem& item, QObject& face)
    : QDBusAbstractAdaptor(&face), item_(item) {
    // Signals leave only when the item emits them on the adaptor, as its setters do.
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
    return item_.needsAttention() ? QStringLiteral("NeedsAttention") : QStringLiteral("Active");
}

int StatusNotifierItemAdaptor::windowId() const {
    return 0;
}

// The icons travel as pixels; the item names none from a theme.
QString StatusNotifierItemAdaptor::iconThemePath() const {
    return {};
}

QString StatusNotifierItemAdaptor::iconName() const {
    return {};
}

SniIconPixmapList StatusNotifierItemAdaptor::iconPixmap() const {
    return item_.iconPixmaps();
}

QString StatusNotifierItemAdaptor::iconAccessibleDesc() const {
    return item_.label();
}

QString StatusNotifierItemAdaptor::overlayIconName() const {
    return {};
}

SniIconPixmapList StatusNotifierItemAdaptor::overlayIconPixmap() const {
    return {};
}

QString StatusNotifierItemAdaptor::attentionIconName() const {
    return {};
}

SniIconPixmapList StatusNotifierItemAdaptor::attentionIconPixmap() const {
    return item_.attentionIconPixmaps();
}

QString StatusNotifierItemAdaptor::attentionAccessibleDesc() const {
    return item_.label();
}

QString StatusNotifierItemAdaptor::attentionMovieName() const {
    return {};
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

QString StatusNotifierItemAdaptor::xAyatanaLabelGuide() const {
    return item_.labelGuide();
}

// No place of its own among the host's items: the host's order holds.
uint StatusNotifierItemAdaptor::xAyatanaOrderingIndex() const {
    return 0;
}

// The sender's bus name tells the item which host called, so it can drop a second call for one
// press from that same host.
void StatusNotifierItemAdaptor::Activate(int x, int y, const QDBusMessage& message) {
    item_.activate(x, y, message.service());
}

// A secondary click does just what a primary one does: both reach the same activate.
void StatusNotifierItemAdaptor::SecondaryActivate(int x, int y, const QDBusMessage& message) {
    item_.activate(x, y, message.service());
}

void StatusNotifierItemAdaptor::ContextMenu(int x, int y) {
    item_.showContextMenu(x, y);
}

// Scrolling on the item is accepted and ignored.
void StatusNotifierItemAdaptor::Scroll(int /*delta*/, const QString& /*orientation*/) {}

QString LabelledStatusNotifierItemAdaptor::xAyatanaLabel() const {
    return item().label();
}

}  // namespace tallyfin
