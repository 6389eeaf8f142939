/*
 * Exports the status item on the session bus. The constructor claims a bus name for this process,
 * exports this object with its adaptor and asks the watcher to register that name; any failure
 * reaches registrationFailed later, never during construction. Setters store what the adaptor
 * reads back through the accessors and emit the adaptor's change signals only when something the
 * host shows has changed. activate records where the host says it was clicked and passes that
 * rectangle to the click handler.
 */
#include "platform/status_notifier_item.h"

#include <unistd.h>

#include <QCursor>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "platform/bar_chart_symbol.h"
#include "platform/status_notifier_item_adaptor.h"

namespace tallyfin {
namespace {

// Pixel sizes of the icon pixmaps sent to the host, one pixmap for each size.
constexpr int iconSizes[] = {16, 22, 24, 32, 48};

// The bar-chart symbol drawn at each size in `color`, in the same order as iconSizes.
SniIconPixmapList tintedIcons(const QColor& color) {
    SniIconPixmapList icons;
    for (const int size : iconSizes) {
        icons.append(SniIconPixmap::fromImage(barChartSymbol(size, color).toImage()));
    }
    return icons;
}

}  // namespace

StatusNotifierItem::StatusNotifierItem(QDBusConnection bus, QString appId,
                                       std::function<void()> registrationFailed)
    : bus_(std::move(bus)),
      appId_(std::move(appId)),
      serviceName_(QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(getpid())),
      adaptor_(new StatusNotifierItemAdaptor(*this)) {
    registerStatusNotifierItemTypes();
    if (!bus_.registerService(serviceName_) ||
        !bus_.registerObject(QString::fromLatin1(objectPath), this,
                             QDBusConnection::ExportAdaptors)) {
        // Queued on this object, so the callback runs after the constructor returns, and Qt drops
        // it if the item is destroyed first.
        QMetaObject::invokeMethod(this, std::move(registrationFailed), Qt::QueuedConnection);
        return;
    }
    const QDBusMessage request =
        QDBusMessage::createMethodCall(QStringLiteral("org.kde.StatusNotifierWatcher"),
                                       QStringLiteral("/StatusNotifierWatcher"),
                                       QStringLiteral("org.kde.StatusNotifierWatcher"),
                                       QStringLiteral("RegisterStatusNotifierItem"))
        << serviceName_;
    // The reply is handled asynchronously, so construction does not wait for the watcher. The call
    // watcher is a child of this object and goes away with it.
    auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(request), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [failed = std::move(registrationFailed)](QDBusPendingCallWatcher* call) {
                // The call watcher is freed whether the call succeeded or failed.
                call->deleteLater();
                // The callback may be an empty std::function.
                if (call->isError() && failed) {
                    failed();
                }
            });
}

StatusNotifierItem::~StatusNotifierItem() {
    bus_.unregisterObject(QString::fromLatin1(objectPath));
    bus_.unregisterService(serviceName_);
}

void StatusNotifierItem::setTitle(const StyledTitle& title) {
    if (title == title_) {
        return;
    }
    const bool labelChanged = title.plainText() != title_.plainText();
    // iconPixmaps_ is empty before the first title, so the first setTitle always renders icons,
    // even when the colour matches the default.
    const bool iconChanged = title.baseColor != title_.baseColor || iconPixmaps_.isEmpty();
    title_ = title;
    if (iconChanged) {
        iconPixmaps_ = tintedIcons(title_.baseColor);
        // Tells the host to read the icon pixmaps again.
        Q_EMIT adaptor_->NewIcon();
    }
    if (labelChanged) {
        // The signal carries the new label and its guide, both read back through the adaptor.
        Q_EMIT adaptor_->XAyatanaNewLabel(adaptor_->xAyatanaLabel(),
                                          adaptor_->xAyatanaLabelGuide());
    }
}

void StatusNotifierItem::setToolTip(const QString& text) {
    if (text == toolTip_) {
        return;
    }
    toolTip_ = text;
    Q_EMIT adaptor_->NewToolTip();
}

// Hosts hand the item's Title to assistive technology.
void StatusNotifierItem::setAccessibleLabel(const QString& text) {
    if (text == accessibleLabel_) {
        return;
    }
    accessibleLabel_ = text;
    Q_EMIT adaptor_->NewTitle();
}

void StatusNotifierItem::setClickHandler(ClickHandler handler) {
    clickHandler_ = std::move(handler);
}

QRect StatusNotifierItem::anchorRect() const {
    return anchor_;
}

SniToolTip StatusNotifierItem::toolTip() const {
    // An empty icon name, no pixmaps, a fixed title and the stored text as the body.
    return {QString(), {}, QStringLiteral("Tallyfin"), toolTip_};
}

// Some hosts send (0, 0) when they do not know where the item is; the pointer is then the best
// guess, since the user has just clicked the item.
void StatusNotifierItem::activate(int x, int y) {
    const QPoint point = (x == 0 && y == 0) ? QCursor::pos() : QPoint(x, y);
    // A 1×1 rectangle at the point; anchorRect returns an empty QRect until the first activation.
    anchor_ = QRect(point, QSize(1, 1));
    if (clickHandler_) {
        clickHandler_(anchor_);
    }
}

}  // namespace tallyfin
