#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <memory>
#include <optional>

#include "platform/status_item.h"

namespace tallyfin {

// The status item the desktop can show: a StatusNotifierItem while a StatusNotifierWatcher is on
// the session bus, the indicator strip otherwise. Follows the watcher as it comes and goes, and
// hands the current title, tooltip, label and click handler to whichever rendition is in use.
class StatusItemSwitcher final : public QObject, public StatusItem {
public:
    // `bus` is the session bus; without a connection the strip is used for good.
    StatusItemSwitcher(QString appId, QDBusConnection bus);
    ~StatusItemSwitcher() override;

    void setTitle(const StyledTitle& title) override;
    void setToolTip(const QString& text) override;
    void setAccessibleLabel(const QString& text) override;
    void setClickHandler(ClickHandler handler) override;
    [[nodiscard]] QRect anchorRect() const override;

private:
    void useNotifierItem();
    void useStrip();
    void install(std::unique_ptr<StatusItem> item);

    QString appId_;
    std::optional<QDBusConnection> bus_;
    QDBusServiceWatcher* watcher_ = nullptr;
    std::unique_ptr<StatusItem> active_;
    StyledTitle title_;
    QString toolTip_;
    QString accessibleLabel_;
    ClickHandler clickHandler_;
};

}  // namespace tallyfin
