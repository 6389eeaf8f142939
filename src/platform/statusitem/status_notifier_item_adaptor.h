#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDBusObjectPath>

#include "platform/statusitem/status_notifier_item_types.h"

namespace tallyfin {

class StatusNotifierItem;

// The org.kde.StatusNotifierItem interface of a StatusNotifierItem, whole, as KDE's own items
// export it, with the Ayatana extensions that GNOME Shell's AppIndicator extension reads, but for
// the label, which LabelledStatusNotifierItemAdaptor adds. A host that finds a property missing
// logs an error and, on a busy desktop, may never draw the item, so every property answers, with
// an empty value where there is nothing to say. Properties are read from the item on every
// request. The adaptor belongs to `face`, the object the bus shows for the item.
class StatusNotifierItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ iconThemePath)
    Q_PROPERTY(QString IconName READ iconName)
    Q_PROPERTY(tallyfin::SniIconPixmapList IconPixmap READ iconPixmap)
    Q_PROPERTY(QString IconAccessibleDesc READ iconAccessibleDesc)
    Q_PROPERTY(QString OverlayIconName READ overlayIconName)
    Q_PROPERTY(tallyfin::SniIconPixmapList OverlayIconPixmap READ overlayIconPixmap)
    Q_PROPERTY(QString AttentionIconName READ attentionIconName)
    Q_PROPERTY(tallyfin::SniIconPixmapList AttentionIconPixmap READ attentionIconPixmap)
    Q_PROPERTY(QString AttentionAccessibleDesc READ attentionAccessibleDesc)
    Q_PROPERTY(QString AttentionMovieName READ attentionMovieName)
    Q_PROPERTY(tallyfin::SniToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
    Q_PROPERTY(QString XAyatanaLabelGuide READ xAyatanaLabelGuide)
    Q_PROPERTY(uint XAyatanaOrderingIndex READ xAyatanaOrderingIndex)

public:
    StatusNotifierItemAdaptor(StatusNotifierItem& item, QObject& face);

    [[nodiscard]] QString category() const;
    [[nodiscard]] QString id() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString status() const;
    [[nodiscard]] int windowId() const;
    [[nodiscard]] QString iconThemePath() const;
    [[nodiscard]] QString iconName() const;
    [[nodiscard]] SniIconPixmapList iconPixmap() const;
    [[nodiscard]] QString iconAccessibleDesc() const;
    [[nodiscard]] QString overlayIconName() const;
    [[nodiscard]] SniIconPixmapList overlayIconPixmap() const;
    [[nodiscard]] QString attentionIconName() const;
    [[nodiscard]] SniIconPixmapList attentionIconPixmap() const;
    [[nodiscard]] QString attentionAccessibleDesc() const;
    [[nodiscard]] QString attentionMovieName() const;
    [[nodiscard]] SniToolTip toolTip() const;
    [[nodiscard]] bool itemIsMenu() const;
    [[nodiscard]] QDBusObjectPath menu() const;
    [[nodiscard]] QString xAyatanaLabelGuide() const;
    [[nodiscard]] uint xAyatanaOrderingIndex() const;

public Q_SLOTS:
    // The message tells who called; it is no argument on the bus.
    void Activate(int x, int y, const QDBusMessage& message);
    void SecondaryActivate(int x, int y, const QDBusMessage& message);
    void ContextMenu(int x, int y);
    void Scroll(int delta, const QString& orientation);

Q_SIGNALS:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewMenu();
    void NewToolTip();
    void NewStatus(const QString& status);
    void NewIconThemePath(const QString& iconThemePath);
    void XAyatanaNewLabel(const QString& label, const QString& guide);

protected:
    [[nodiscard]] const StatusNotifierItem& item() const { return item_; }

private:
    StatusNotifierItem& item_;
};

// The whole interface with the Ayatana label. mate-panel draws any label it reads, an empty one
// too, in place of the icon, so it gets the interface without one.
class LabelledStatusNotifierItemAdaptor final : public StatusNotifierItemAdaptor {
    Q_OBJECT
    // QtDBus names the interface of a signal after the class that sends it, not its base.
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString XAyatanaLabel READ xAyatanaLabel)

public:
    using StatusNotifierItemAdaptor::StatusNotifierItemAdaptor;

    [[nodiscard]] QString xAyatanaLabel() const;
};

}  // namespace tallyfin
