#pragma once

#include <QDBusContext>
#include <QDBusVariant>
#include <QList>
#include <QObject>
#include <QStringList>

#include "platform/statusitem/dbus_menu_error.h"
#include "platform/statusitem/dbus_menu_types.h"

namespace tallyfin {

class DBusMenuExporter;

// The com.canonical.dbusmenu interface of an exported menu, registered on the bus itself. Requests
// are answered from the exporter's current menu; one the menu cannot answer gets an error reply.
// A plain object rather than a QDBusAbstractAdaptor, because the bus gives the context of a call,
// which an error reply needs, to the object it calls and not to the adaptor it calls through. The
// bus also looks the types of calls and signals up by the names written here, so lists are spelled
// out as registered rather than through their aliases.
class DBusMenuAdaptor final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    explicit DBusMenuAdaptor(DBusMenuExporter& exporter);

    [[nodiscard]] uint version() const;
    [[nodiscard]] QString textDirection() const;
    [[nodiscard]] QString status() const;
    [[nodiscard]] QStringList iconThemePath() const;

public Q_SLOTS:
    uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                   tallyfin::DBusMenuLayoutItem& layout);
    QList<tallyfin::DBusMenuItemProperties> GetGroupProperties(const QList<int>& ids,
                                                               const QStringList& propertyNames);
    QDBusVariant GetProperty(int id, const QString& name);
    void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    QList<int> EventGroup(const QList<tallyfin::DBusMenuEvent>& events);
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

Q_SIGNALS:
    void LayoutUpdated(uint revision, int parent);
    void ItemsPropertiesUpdated(const QList<tallyfin::DBusMenuItemProperties>& updatedProps,
                                const QList<tallyfin::DBusMenuItemPropertyNames>& removedProps);
    // Part of the interface; the app never asks a host to open its menu.
    void ItemActivationRequested(int id, uint timestamp);

private:
    void sendError(DBusMenuError error) const;

    DBusMenuExporter& exporter_;
};

}  // namespace tallyfin
