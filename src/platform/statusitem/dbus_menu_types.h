#pragma once

#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace tallyfin {

// One item of a com.canonical.dbusmenu layout: its id, its properties and its children, each
// child wrapped in a variant (D-Bus "(ia{sv}av)").
struct DBusMenuLayoutItem {
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayoutItem> children;
};

// The properties of one item, as GetGroupProperties answers and ItemsPropertiesUpdated announces
// them (D-Bus "(ia{sv})").
struct DBusMenuItemProperties {
    int id = 0;
    QVariantMap properties;
};

using DBusMenuItemPropertiesList = QList<DBusMenuItemProperties>;

// The names of the properties an item no longer has (D-Bus "(ias)").
struct DBusMenuItemPropertyNames {
    int id = 0;
    QStringList names;
};

using DBusMenuItemPropertyNamesList = QList<DBusMenuItemPropertyNames>;

// One event of an EventGroup call (D-Bus "(isvu)").
struct DBusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};

using DBusMenuEventList = QList<DBusMenuEvent>;

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayoutItem& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayoutItem& item);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemProperties& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemProperties& item);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemPropertyNames& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemPropertyNames& item);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event);

// Makes the types above known to QtDBus; safe to call more than once.
void registerDBusMenuTypes();

}  // namespace tallyfin

Q_DECLARE_METATYPE(tallyfin::DBusMenuLayoutItem)
Q_DECLARE_METATYPE(tallyfin::DBusMenuItemProperties)
Q_DECLARE_METATYPE(tallyfin::DBusMenuItemPropertyNames)
Q_DECLARE_METATYPE(tallyfin::DBusMenuEvent)
