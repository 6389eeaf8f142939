#pragma once

#include <QDBusConnection>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "platform/base/monotonic_clock.h"
#include "platform/statusitem/activation_point.h"
#include "platform/statusitem/status_item.h"
#include "platform/statusitem/status_item_identity.h"
#include "platform/statusitem/status_notifier_item_types.h"
#include "platform/statusitem/tray_icon_style.h"

namespace tallyfin {

class DBusMenuExporter;
class StatusNotifierItemAdaptor;

// The status item as a StatusNotifierItem on the session bus, with its menu exported beside it.
// It holds its bus name and objects for as long as it lives, and registers with each watcher it
// is asked to, so a host that comes, goes or hands over its name never sees the item vanish and
// come back under the same name. It registers by its object path, which names it by its
// connection: GNOME's extension then sets the item up in one go, where for an item registered by
// its bus name it also follows that name, and on a busy login can lose the item's id and menu
// on the way. The host shows the icon, the tooltip with the plain title as
// its heading and, where it supports the Ayatana label, the plain title text.
class StatusNotifierItem final : public QObject, public StatusItem {
public:
    static constexpr auto objectPath = "/StatusNotifierItem";

    // Tells whether the watcher refused the item; a watcher that gives no answer in time has not.
    using Registered = std::function<void(bool refused)>;

    // Claims the item's bus name and exports the item and its menu; isExported() tells whether
    // that worked. `clock` tells the calls of one press of the host's apart from another press.
    StatusNotifierItem(QDBusConnection bus, StatusItemIdentity identity,
                       MonotonicClock clock = steadyNow);
    ~StatusNotifierItem() override;

    [[nodiscard]] bool isExported() const { return exported_; }
    [[nodiscard]] const QString& serviceName() const { return serviceName_; }

    // Asks the watcher owned by `watcher` (a unique bus name) to list the item.
    void registerWith(const QString& watcher, Registered done);
    void setIconStyle(TrayIconStyle style);

    void setTitle(const StyledTitle& title) override;
    void setToolTip(const QString& text) override;
    void setAccessibleLabel(const QString& text) override;
    void setClickHandler(ClickHandler handler) override;
    void setMenu(const StatusMenu& menu) override;
    void setMenuHandler(StatusMenuHandler handler) override;
    void setPanelShown(bool shown) override;
    void reveal() override;
    [[nodiscard]] QRect anchorRect() const override;

    // What the adaptor publishes.
    [[nodiscard]] const QString& appId() const { return identity_.appId; }
    [[nodiscard]] const QString& labelGuide() const { return identity_.labelGuide; }
    [[nodiscard]] const QString& accessibleLabel() const { return accessibleLabel_; }
    [[nodiscard]] QString label() const { return title_.plainText(); }
    [[nodiscard]] bool needsAttention() const { return title_.needsAttention; }
    [[nodiscard]] const SniIconPixmapList& iconPixmaps() const { return iconPixmaps_; }
    [[nodiscard]] const SniIconPixmapList& attentionIconPixmaps() const {
        return attentionIconPixmaps_;
    }
    [[nodiscard]] SniToolTip toolTip() const;
    [[nodiscard]] QString menuPath() const;
    // A host, known on the bus as `caller`, reports a click at (x, y).
    void activate(int x, int y, const QString& caller);
    void showContextMenu(int x, int y);

private:
    void drawIcons();
    [[nodiscard]] bool labelled() const { return iconStyle_ != TrayIconStyle::figureWithoutLabel; }
    [[nodiscard]] bool exportFace();
    void announceLabel();
    void chooseFromMenu(int command);

    QDBusConnection bus_;
    StatusItemIdentity identity_;
    TrayIconStyle iconStyle_ = TrayIconStyle::figure;
    QString serviceName_;
    // The object the bus shows at objectPath, with the interface with or without the label.
    std::unique_ptr<QObject> face_;
    StatusNotifierItemAdaptor* adaptor_ = nullptr;
    std::unique_ptr<DBusMenuExporter> menuExporter_;
    bool exported_ = false;
    PointerView pointerView_;
    StyledTitle title_;
    QString toolTip_;
    bool panelShown_ = false;
    QString accessibleLabel_;
    SniIconPixmapList iconPixmaps_;
    SniIconPixmapList attentionIconPixmaps_;
    ClickHandler clickHandler_;
    StatusMenu menu_;
    StatusMenuHandler menuHandler_;
    QRect anchor_;
    MonotonicClock clock_;
    struct Activation {
        QString caller;
        MonotonicTime answered;
    };
    std::optional<Activation> lastActivation_;
    // Deleted with the item, so that no entry chosen later reaches a gone item.
    QPointer<QMenu> contextMenu_;
};

}  // namespace tallyfin
