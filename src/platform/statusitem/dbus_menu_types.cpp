/*
 * Converts the dbusmenu structures to and from QDBusArgument and registers them with QtDBus.
 * Layout items nest through variants: each child is written as a variant holding another layout
 * item, and is read back by recursing into it. The field order in each pair of operators must
 * match its D-Bus signature.
 */
#include "platform/statusitem/dbus_menu_types.h"

#include <QDBusMetaType>

namespace tallyfin {
namespace {

// Used on reading, so that only children of the layout item's own shape are taken.
constexpr auto layoutItemSignature = "(ia{sv}av)";

}  // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayoutItem& item) {
    argument.beginStructure();
    argument << item.id << item.properties;
    // The element type is given explicitly, so that an item without children still sends an array
    // of type "av".
    argument.beginArray(QMetaType::fromType<QDBusVariant>());
    for (const DBusMenuLayoutItem& child : item.children) {
        // Writing the variant marshals the child with this same operator, which needs the types
        // declared and registered.
        argument << QDBusVariant(QVariant::fromValue(child));
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

// A child that is not itself a layout item is skipped rather than read as one.
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayoutItem& item) {
    // Reset first because children are appended below, so a reused item starts without stale
    // children.
    item = {};
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant wrapped;
        argument >> wrapped;
        const QVariant child = wrapped.variant();
        // A variant holding a plain value, such as an int, arrives as that value rather than a
        // QDBusArgument, so it is skipped.
        if (child.metaType() != QMetaType::fromType<QDBusArgument>()) {
            continue;
        }
        const auto childArgument = child.value<QDBusArgument>();
        // Example: a child structure of signature "(is)" is skipped rather than misread.
        if (childArgument.currentSignature() != QLatin1String(layoutItemSignature)) {
            continue;
        }
        // Recurses into a child that is appended to the list.
        childArgument >> item.children.emplace_back();
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemProperties& item) {
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemProperties& item) {
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemPropertyNames& item) {
    argument.beginStructure();
    argument << item.id << item.names;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemPropertyNames& item) {
    argument.beginStructure();
    argument >> item.id >> item.names;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event) {
    argument.beginStructure();
    // Written in the order of the "(isvu)" signature, which the reading operator below repeats.
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event) {
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

// The list types are registered as well, because the adaptor's slots and signals take lists.
void registerDBusMenuTypes() {
    qDBusRegisterMetaType<DBusMenuLayoutItem>();
    qDBusRegisterMetaType<DBusMenuItemProperties>();
    qDBusRegisterMetaType<DBusMenuItemPropertiesList>();
    qDBusRegisterMetaType<DBusMenuItemPropertyNames>();
    qDBusRegisterMetaType<DBusMenuItemPropertyNamesList>();
    qDBusRegisterMetaType<DBusMenuEvent>();
    qDBusRegisterMetaType<DBusMenuEventList>();
}

}  // namespace tallyfin
