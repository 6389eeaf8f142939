#include "platform/statusitem/status_notifier_item.h"

#include <unistd.h>

#include <QCursor>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include "platform/desktop/xwayland.h"
#include "platform/statusitem/activation_point.h"
#include "platform/statusitem/dbus_menu_exporter.h"
#include "platform/statusitem/figure_icon.h"
#include "platform/statusitem/status_menu_qmenu.h"
#include "platform/statusitem/status_notifier_item_adaptor.h"
#include "platform/style/bar_chart_symbol.h"
#include "platform/style/palette.h"

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

constexpr int iconSizes[] = {16, 22, 24, 32, 48};
// waybar's second call for one press came up to 28 ms after the first had been answered; a
// hand's next press, however quick, comes well after that.
constexpr auto samePress = 50ms;

SniIconPixmapList iconsFor(TrayIconStyle style, const StyledTitle& title, bool attention) {
    SniIconPixmapList icons;
    for (const int size : iconSizes) {
        QImage image;
        if (style != TrayIconStyle::symbol) {
            image = attention ? attentionFigureIcon(size, title.figure.text, title.figure.color)
                              : figureIcon(size, title.figure.text, title.figure.color);
        } else {
            image = barChartSymbol(size, attention ? Palette::red() : title.baseColor).toImage();
        }
        icons.append(SniIconPixmap::fromImage(image));
    }
    return icons;
}

QList<QRect> screenRects() {
    QList<QRect> rects;
    for (const QScreen* screen : QGuiApplication::screens()) {
        rects.append(screen->geometry());
    }
    return rects;
}

}  // namespace

StatusNotifierItem::StatusNotifierItem(QDBusConnection bus, StatusItemIdentity identity,
                                       MonotonicClock clock)
    : bus_(std::move(bus)),
      identity_(std::move(identity)),
      serviceName_(QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(getpid())),
      menuExporter_(std::make_unique<DBusMenuExporter>(bus_)),
      pointerView_(seesPointerOnlyOverOwnWindows() ? PointerView::ownWindowsOnly
                                                   : PointerView::everywhere),
      clock_(std::move(clock)) {
    registerStatusNotifierItemTypes();
    menuExporter_->setHandler([this](int command) { chooseFromMenu(command); });
    drawIcons();
    const bool named = bus_.registerService(serviceName_);
    exported_ = exportFace() && named;
}

// The interface has or lacks the label property for good, so a change puts a new object in the
// old one's place; the style changes before a host is told of the item.
bool StatusNotifierItem::exportFace() {
    const QString path = QString::fromLatin1(objectPath);
    bus_.unregisterObject(path);
    face_ = std::make_unique<QObject>();
    adaptor_ = labelled() ? new LabelledStatusNotifierItemAdaptor(*this, *face_)
                          : new StatusNotifierItemAdaptor(*this, *face_);
    return bus_.registerObject(path, face_.get(), QDBusConnection::ExportAdaptors);
}

StatusNotifierItem::~StatusNotifierItem() {
    delete contextMenu_;
    bus_.unregisterObject(QString::fromLatin1(objectPath));
    bus_.unregisterService(serviceName_);
}

void StatusNotifierItem::registerWith(const QString& watcher, Registered done) {
    const QDBusMessage request =
        QDBusMessage::createMethodCall(watcher, QStringLiteral("/StatusNotifierWatcher"),
                                       QStringLiteral("org.kde.StatusNotifierWatcher"),
                                       QStringLiteral("RegisterStatusNotifierItem"))
        << QString::fromLatin1(objectPath);
    auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(request), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [done = std::move(done)](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                done(call->isError() && call->error().type() != QDBusError::NoReply &&
                     call->error().type() != QDBusError::Timeout);
            });
}

void StatusNotifierItem::setIconStyle(TrayIconStyle style) {
    if (style == iconStyle_) {
        return;
    }
    const bool wasLabelled = labelled();
    iconStyle_ = style;
    drawIcons();
    if (labelled() != wasLabelled) {
        exported_ = exportFace() && exported_;
    }
    Q_EMIT adaptor_->NewIcon();
    Q_EMIT adaptor_->NewAttentionIcon();
    announceLabel();
}

// A host takes the signal's label as the item's label, an empty one too.
void StatusNotifierItem::announceLabel() {
    if (labelled()) {
        Q_EMIT adaptor_->XAyatanaNewLabel(label(), adaptor_->xAyatanaLabelGuide());
    }
}

void StatusNotifierItem::drawIcons() {
    iconPixmaps_ = iconsFor(iconStyle_, title_, false);
    attentionIconPixmaps_ = iconsFor(iconStyle_, title_, true);
}

// Hosts read a New* signal as "read this property, its name, pixmap and description again", and
// GNOME's extension reads each icon's description with it, so a new title text renews the icons
// too. The attention icon comes before the status that shows it.
void StatusNotifierItem::setTitle(const StyledTitle& title) {
    if (title == title_) {
        return;
    }
    const bool labelChanged = title.plainText() != title_.plainText();
    const bool iconsChanged = iconStyle_ != TrayIconStyle::symbol
                                  ? title.figure != title_.figure
                                  : title.baseColor != title_.baseColor;
    const bool statusChanged = title.needsAttention != title_.needsAttention;
    title_ = title;
    if (iconsChanged) {
        drawIcons();
    }
    if (iconsChanged || labelChanged) {
        Q_EMIT adaptor_->NewIcon();
        Q_EMIT adaptor_->NewAttentionIcon();
    }
    if (statusChanged) {
        Q_EMIT adaptor_->NewStatus(adaptor_->status());
    }
    if (labelChanged) {
        announceLabel();
        // The tooltip's heading is the title.
        Q_EMIT adaptor_->NewToolTip();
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

void StatusNotifierItem::setMenu(const StatusMenu& menu) {
    menu_ = menu;
    menuExporter_->setMenu(menu);
}

void StatusNotifierItem::setMenuHandler(StatusMenuHandler handler) {
    menuHandler_ = std::move(handler);
}

// Hosts show the tooltip while the pointer rests on the item, which it does right after the click
// that opened the panel; an empty tooltip shows nothing (MATE, Cinnamon).
void StatusNotifierItem::setPanelShown(bool shown) {
    if (shown == panelShown_) {
        return;
    }
    panelShown_ = shown;
    Q_EMIT adaptor_->NewToolTip();
}

// The host draws the item for as long as it is registered.
void StatusNotifierItem::reveal() {}

QRect StatusNotifierItem::anchorRect() const {
    return anchor_;
}

// Hosts that draw no label show the tooltip on hover, so its heading carries the figures.
SniToolTip StatusNotifierItem::toolTip() const {
    if (panelShown_) {
        return {};
    }
    return {QString(), {}, title_.plainText(), toolTip_};
}

QString StatusNotifierItem::menuPath() const {
    return menuExporter_->objectPath();
}

// GNOME Shell's AppIndicator extension, until an item has once answered Activate, both opens the
// menu and activates on the same single click; the menu, which offers the panel, is what the
// user asked for. waybar hears the press that ends a double click twice (GTK reports it as a
// press and as a double press) and calls Activate for each, at once: a call from the same host
// right after its last one was answered is that same press, and toggling the panel again would
// close it as it opens. No hand presses twice that fast.
void StatusNotifierItem::activate(int x, int y, const QString& caller) {
    if (lastActivation_ && lastActivation_->caller == caller &&
        clock_() - lastActivation_->answered < samePress) {
        return;
    }
    anchor_ =
        QRect(activationPoint(x, y, QCursor::pos(), screenRects(), pointerView_), QSize(1, 1));
    if (menuExporter_->isOpenAtHost()) {
        return;
    }
    if (clickHandler_) {
        clickHandler_(anchor_);
    }
    lastActivation_ = Activation{caller, clock_()};
}

// Hosts call this only where they show no menu of their own.
void StatusNotifierItem::showContextMenu(int x, int y) {
    const QPoint point = activationPoint(x, y, QCursor::pos(), screenRects(), pointerView_);
    popUpStatusMenu(
        contextMenu_, nullptr, menu_,
        [this, point](int command) {
            anchor_ = QRect(point, QSize(1, 1));
            if (menuHandler_) {
                menuHandler_(command);
            }
        },
        point);
}

// The menu opens at the item, so the pointer that chose an entry is the best anchor there is,
// where the app sees it; under Xwayland the place of the last activation is.
void StatusNotifierItem::chooseFromMenu(int command) {
    if (pointerView_ == PointerView::everywhere || anchor_.isNull()) {
        anchor_ = QRect(activationPoint(0, 0, QCursor::pos(), screenRects()), QSize(1, 1));
    }
    if (menuHandler_) {
        menuHandler_(command);
    }
}

}  // namespace tallyfin
