#pragma once

#include <QDBusServiceWatcher>
#include <QObject>
#include <memory>

#include "platform/desktop/session_bus_link.h"
#include "platform/statusitem/status_item.h"
#include "platform/statusitem/status_item_identity.h"

namespace tallyfin {

// The status item the desktop can show: a StatusNotifierItem while a StatusNotifierWatcher is on
// the session bus, the indicator strip otherwise. Follows the watcher as it comes, goes or
// changes hands, and the bus itself as it goes and comes back, and hands the current title,
// tooltip, label, menu and handlers to whichever rendition is in use.
class StatusItemSwitcher final : public QObject, public StatusItem {
public:
    StatusItemSwitcher(StatusItemIdentity identity, SessionBusLink& bus);
    ~StatusItemSwitcher() override;

    void setTitle(const StyledTitle& title) override;
    void setToolTip(const QString& text) override;
    void setAccessibleLabel(const QString& text) override;
    void setClickHandler(ClickHandler handler) override;
    void setMenu(const StatusMenu& menu) override;
    void setMenuHandler(StatusMenuHandler handler) override;
    [[nodiscard]] QRect anchorRect() const override;

private:
    void followWatcher();
    void useNotifierItem();
    void useStrip();
    void install(std::unique_ptr<StatusItem> item);

    StatusItemIdentity identity_;
    SessionBusLink& bus_;
    std::unique_ptr<QDBusServiceWatcher> watcher_;
    std::unique_ptr<StatusItem> active_;
    StyledTitle title_;
    QString toolTip_;
    QString accessibleLabel_;
    ClickHandler clickHandler_;
    StatusMenu menu_;
    StatusMenuHandler menuHandler_;
    int itemGeneration_ = 0;
};

}  // namespace tallyfin
