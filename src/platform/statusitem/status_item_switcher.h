#pragma once

#include <QDBusServiceWatcher>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>

#include "platform/base/monotonic_clock.h"
#include "platform/desktop/session_bus_link.h"
#include "platform/statusitem/status_item.h"
#include "platform/statusitem/status_item_identity.h"

namespace tallyfin {

class IndicatorStrip;
class ScreenSelectionWatch;
class StatusNotifierItem;
class XEmbedTrayIcon;

// The status item the desktop can show: a StatusNotifierItem while a StatusNotifierWatcher of the
// protocol's version, with a host to draw its items, has taken the item; otherwise an icon in the
// X11 system tray while a tray manager owns the screen's tray selection; otherwise the indicator
// strip. Follows the watcher as it comes, goes or changes hands, its hosts as they come and go,
// the tray manager as it comes, goes or is replaced, and the bus itself as it goes and comes
// back, and hands the current title, tooltip, label, menu and handlers to each rendition. Every
// question to the bus is asked without waiting, so a desktop busy starting up never holds up the
// app. A watcher that refuses the item, or drops it while the app runs (GNOME's extension does
// when it fails to set the item up), is asked again, less and less often. Main thread only.
class StatusItemSwitcher final : public QObject, public StatusItem {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultFirstRetry{1'000};
    static constexpr std::chrono::milliseconds longestRetry{60'000};

    // `clock` goes to the item on the bus.
    StatusItemSwitcher(StatusItemIdentity identity, SessionBusLink& bus,
                       MonotonicClock clock = steadyNow,
                       std::chrono::milliseconds firstRetry = defaultFirstRetry);
    ~StatusItemSwitcher() override;

    void setTitle(const StyledTitle& title) override;
    void setToolTip(const QString& text) override;
    void setAccessibleLabel(const QString& text) override;
    void setClickHandler(ClickHandler handler) override;
    void setMenu(const StatusMenu& menu) override;
    void setMenuHandler(StatusMenuHandler handler) override;
    void setPanelShown(bool shown) override;
    void reveal() override;
    [[nodiscard]] QRect anchorRect() const override;

private Q_SLOTS:
    // The watcher's word that the hosts it knows changed.
    void hostsChanged();
    // The watcher's word that it dropped an item, perhaps this one.
    void itemUnregistered(const QString& item);

private:
    void followBus();
    void leaveBus();
    void meetWatcher(const QString& owner);
    void askHosts(const QString& owner);
    void askHostProgram(const QString& owner);
    void registerAgainLater();
    void useNotifierItem();
    // The tray icon where a tray manager is, the strip otherwise.
    void useFallback();
    void placeFallback();
    void hand(StatusItem& item) const;
    // Applies `change` to the item on the bus and to the strip, whichever are there.
    template <typename Change>
    void toEach(Change change);

    StatusItemIdentity identity_;
    SessionBusLink& bus_;
    MonotonicClock clock_;
    std::unique_ptr<QDBusServiceWatcher> watcher_;
    // The unique name of the watcher in charge, and whether the item registered with it (or is
    // about to), which it does once.
    QString watcherOwner_;
    bool registered_ = false;
    std::chrono::milliseconds firstRetry_;
    std::chrono::milliseconds nextRetry_;
    QTimer retry_;
    std::unique_ptr<StatusNotifierItem> notifierItem_;
    std::unique_ptr<ScreenSelectionWatch> trayManager_;
    bool fallback_ = false;
    std::unique_ptr<XEmbedTrayIcon> trayIcon_;
    std::unique_ptr<IndicatorStrip> strip_;
    StyledTitle title_;
    QString toolTip_;
    QString accessibleLabel_;
    ClickHandler clickHandler_;
    StatusMenu menu_;
    StatusMenuHandler menuHandler_;
    bool panelShown_ = false;
};

}  // namespace tallyfin
