#pragma once

#include <QDBusConnection>
#include <QObject>
#include <functional>

#include "platform/status_item.h"
#include "platform/status_notifier_item_types.h"

namespace tallyfin {

class StatusNotifierItemAdaptor;

// The status item as a StatusNotifierItem on the session bus, announced to the desktop's
// org.kde.StatusNotifierWatcher. The host shows the icon (the bar-chart symbol tinted with the
// title's base colour) and, where it supports the Ayatana label, the plain title text.
class StatusNotifierItem final : public QObject, public StatusItem {
public:
    static constexpr auto objectPath = "/StatusNotifierItem";

    // Claims the item's bus name, exports the item and registers it with the watcher;
    // `registrationFailed` runs later if any of that fails.
    StatusNotifierItem(QDBusConnection bus, QString appId,
                       std::function<void()> registrationFailed);
    ~StatusNotifierItem() override;

    void setTitle(const StyledTitle& title) override;
    void setToolTip(const QString& text) override;
    void setAccessibleLabel(const QString& text) override;
    void setClickHandler(ClickHandler handler) override;
    [[nodiscard]] QRect anchorRect() const override;

    // What the adaptor publishes.
    [[nodiscard]] const QString& appId() const { return appId_; }
    [[nodiscard]] const QString& accessibleLabel() const { return accessibleLabel_; }
    [[nodiscard]] QString label() const { return title_.plainText(); }
    [[nodiscard]] const SniIconPixmapList& iconPixmaps() const { return iconPixmaps_; }
    [[nodiscard]] SniToolTip toolTip() const;
    void activate(int x, int y);

private:
    QDBusConnection bus_;
    QString appId_;
    QString serviceName_;
    StatusNotifierItemAdaptor* adaptor_;
    StyledTitle title_;
    QString toolTip_;
    QString accessibleLabel_ = QStringLiteral("Tallyfin");
    SniIconPixmapList iconPixmaps_;
    ClickHandler clickHandler_;
    QRect anchor_;
};

}  // namespace tallyfin
