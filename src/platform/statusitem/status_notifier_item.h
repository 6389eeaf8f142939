#pragma once

#include <QDBusConnection>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "platform/statusitem/activation_point.h"
#include "platform/statusitem/status_item.h"
#include "platform/statusitem/status_item_identity.h"
#include "platform/statusitem/status_notifier_item_types.h"

namespace tallyfin {

class DBusMenuExporter;
class StatusNotifierItemAdaptor;

// What the item's icon shows. Hosts that draw the Ayatana label beside the icon (GNOME Shell's
// AppIndicator extension) get the bar-chart symbol, so the title is not repeated; every other
// host shows only the icon, which then carries the 5-hour figure.
enum class TrayIconStyle { symbol, figure };

// The status item as a StatusNotifierItem on the session bus, announced to the desktop's
// org.kde.StatusNotifierWatcher, with its menu exported beside it. The host shows the icon
// (tinted with the title's base colour), the tooltip with the plain title as its heading and,
// where it supports the Ayatana label, the plain title text.
class StatusNotifierItem final : public QObject, public StatusItem {
public:
    static constexpr auto objectPath = "/StatusNotifierItem";

    // Claims the item's bus name, exports the item and its menu and registers it with the
    // watcher; `registrationFailed` runs later if any of that fails.
    StatusNotifierItem(QDBusConnection bus, StatusItemIdentity identity, TrayIconStyle iconStyle,
                       std::function<void()> registrationFailed);
    ~StatusNotifierItem() override;

    void setTitle(const StyledTitle& title) override;
    void setToolTip(const QString& text) override;
    void setAccessibleLabel(const QString& text) override;
    void setClickHandler(ClickHandler handler) override;
    void setMenu(const StatusMenu& menu) override;
    void setMenuHandler(StatusMenuHandler handler) override;
    [[nodiscard]] QRect anchorRect() const override;

    // Asks the watcher to list the item again, as a new host needs it to.
    void announce();

    // What the adaptor publishes.
    [[nodiscard]] const QString& appId() const { return identity_.appId; }
    [[nodiscard]] const QString& labelGuide() const { return identity_.labelGuide; }
    [[nodiscard]] const QString& accessibleLabel() const { return accessibleLabel_; }
    [[nodiscard]] QString label() const { return title_.plainText(); }
    [[nodiscard]] const SniIconPixmapList& iconPixmaps() const { return iconPixmaps_; }
    [[nodiscard]] SniToolTip toolTip() const;
    [[nodiscard]] QString menuPath() const;
    void activate(int x, int y);
    void showContextMenu(int x, int y);

private:
    void chooseFromMenu(int command);

    QDBusConnection bus_;
    StatusItemIdentity identity_;
    TrayIconStyle iconStyle_;
    QString serviceName_;
    std::function<void()> registrationFailed_;
    StatusNotifierItemAdaptor* adaptor_;
    std::unique_ptr<DBusMenuExporter> menuExporter_;
    PointerView pointerView_;
    StyledTitle title_;
    QString toolTip_;
    QString accessibleLabel_;
    SniIconPixmapList iconPixmaps_;
    ClickHandler clickHandler_;
    StatusMenu menu_;
    StatusMenuHandler menuHandler_;
    QRect anchor_;
    // Deleted with the item, so that no entry chosen later reaches a gone item.
    QPointer<QMenu> contextMenu_;
};

}  // namespace tallyfin
