/*
 * Keeps the menu that hosts see and answers the adaptor's dbusmenu requests from it, using the
 * item functions to turn ids into entries and property maps. The constructor registers the wire
 * types and exports the adaptor at the object path; the destructor withdraws it only if that
 * export worked. `setMenu` compares the old and new menu and emits either LayoutUpdated with a
 * raised revision or ItemsPropertiesUpdated through the adaptor. Events pass from the adaptor into
 * `handleEvent`, which tracks the root's open state and queues clicked commands for the handler
 * set by `setHandler`.
 */
#include "platform/statusitem/dbus_menu_exporter.h"

#include <utility>
#include <vector>

#include "platform/statusitem/dbus_menu_adaptor.h"
#include "platform/statusitem/dbus_menu_items.h"

namespace tallyfin {

DBusMenuExporter::DBusMenuExporter(QDBusConnection bus, QString objectPath)
    : bus_(std::move(bus)),
      objectPath_(std::move(objectPath)),
      adaptor_(std::make_unique<DBusMenuAdaptor>(*this)) {
    // The types are registered before the object is exported, so the custom argument types of the
    // adaptor's slots and signals are known when the bus exports them.
    registerDBusMenuTypes();
    // Stays false when the bus refuses the object; the destructor and `isExported` rely on it.
    exported_ =
        bus_.registerObject(objectPath_, adaptor_.get(),
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                QDBusConnection::ExportAllProperties);
}

DBusMenuExporter::~DBusMenuExporter() {
    // Only a path this exporter registered is unregistered, so a failed export never takes down
    // another object at the same path.
    if (exported_) {
        bus_.unregisterObject(objectPath_);
    }
}

void DBusMenuExporter::setMenu(const StatusMenu& menu) {
    // An equal menu announces nothing and leaves the revision as it is.
    if (menu == menu_) {
        return;
    }
    // The new menu is stored before any signal goes out, so a host that asks again reads it, and
    // the old one is kept only for the comparison.
    const StatusMenu before = std::exchange(menu_, menu);
    // Example: going from [action, separator] to [action, separator, check] raises the revision
    // from 1 to 2 and emits LayoutUpdated(2, 0), telling hosts to reread everything from the root,
    // so no property update is sent as well.
    if (!sameDBusMenuLayout(before, menu_)) {
        ++revision_;
        Q_EMIT adaptor_->LayoutUpdated(revision_, dbusMenuRootId);
        return;
    }
    // Entries of the same kind always carry the same property keys, so nothing is ever removed and
    // the removed list stays empty.
    const DBusMenuItemPropertiesList changed = changedDBusMenuProperties(before, menu_);
    if (!changed.isEmpty()) {
        Q_EMIT adaptor_->ItemsPropertiesUpdated(changed, {});
    }
}

void DBusMenuExporter::setHandler(StatusMenuHandler handler) {
    handler_ = std::move(handler);
}

bool DBusMenuExporter::hasItem(int id) const {
    return hasDBusMenuItem(menu_, id);
}

std::variant<DBusMenuLayoutItem, DBusMenuError> DBusMenuExporter::layout(
    int parentId, int depth, const QStringList& propertyNames) const {
    // Only an unknown `parentId` fails; an entry id gives that item alone, since entries have no
    // children.
    if (auto item = dbusMenuLayout(menu_, parentId, depth, propertyNames)) {
        return *std::move(item);
    }
    return DBusMenuError::unknownItem;
}

// Each item is answered once however often it is asked for, so that the reply stays as small as
// the menu.
DBusMenuItemPropertiesList DBusMenuExporter::groupProperties(
    const QList<int>& ids, const QStringList& propertyNames) const {
    DBusMenuItemPropertiesList answer;
    // Indexed by id: slot 0 is the root, slots 1 to n the entries. The lookup below succeeds only
    // for ids in that range, so it is checked before the index is used. Example: ids [2, 2, 7] on
    // a three-entry menu answer item 2 once and skip 7 without an error.
    std::vector<bool> answered(menu_.entries.size() + 1, false);
    for (const int id : ids) {
        auto properties = dbusMenuItemProperties(menu_, id);
        if (!properties || answered[static_cast<std::size_t>(id)]) {
            continue;
        }
        answered[static_cast<std::size_t>(id)] = true;
        answer.append({id, namedProperties(*std::move(properties), propertyNames)});
    }
    return answer;
}

std::variant<QVariant, DBusMenuError> DBusMenuExporter::property(int id,
                                                                 const QString& name) const {
    const auto properties = dbusMenuItemProperties(menu_, id);
    if (!properties) {
        return DBusMenuError::unknownItem;
    }
    const auto found = properties->constFind(name);
    if (found == properties->constEnd()) {
        return DBusMenuError::unknownProperty;
    }
    return *found;
}

std::variant<QList<int>, DBusMenuError> DBusMenuExporter::missingItems(
    const QList<int>& ids) const {
    // Example with three entries: [1, 9] gives [9], [8, 9] gives noKnownItems, and an empty list
    // gives an empty list rather than an error.
    QList<int> missing;
    for (const int id : ids) {
        if (!hasItem(id)) {
            missing.append(id);
        }
    }
    if (!ids.isEmpty() && missing.size() == ids.size()) {
        return DBusMenuError::noKnownItems;
    }
    return missing;
}

// The command runs on the next turn of the event loop, once the host has its reply: a command
// that takes long, opens a dialog or quits must not leave the host waiting.
std::optional<DBusMenuError> DBusMenuExporter::handleEvent(int id, const QString& eventId) {
    // The root, id 0, exists for every menu, even an empty one.
    if (!hasItem(id)) {
        return DBusMenuError::unknownItem;
    }
    // These events only change the open state; the root has no entry, so the check below returns
    // before any handler is involved.
    if (id == 0 && eventId == QLatin1String("opened")) {
        openAtHost_ = true;
    } else if (id == 0 && eventId == QLatin1String("closed")) {
        openAtHost_ = false;
    }
    const StatusMenuEntry* entry = dbusMenuEntry(menu_, id);
    // Separators, disabled entries and events other than "clicked", such as "hovered", are
    // accepted without error but do nothing.
    if (entry == nullptr || entry->kind == StatusMenuEntry::Kind::separator || !entry->enabled ||
        eventId != QLatin1String("clicked")) {
        return std::nullopt;
    }
    // The command is captured by value, so it survives a `setMenu` that replaces `menu_` before
    // the call runs. With the adaptor as the context, Qt drops the queued call if the adaptor is
    // destroyed together with the exporter first.
    QMetaObject::invokeMethod(
        adaptor_.get(),
        [this, command = entry->command] {
            // The handler may delete the exporter, and with it `handler_`.
            const StatusMenuHandler handler = handler_;
            if (handler) {
                handler(command);
            }
        },
        Qt::QueuedConnection);
    return std::nullopt;
}

std::variant<QList<int>, DBusMenuError> DBusMenuExporter::handleEventGroup(
    const DBusMenuEventList& events) {
    // The ids are collected so that the group gets the same answer as `missingItems`.
    QList<int> ids;
    ids.reserve(events.size());
    for (const DBusMenuEvent& event : events) {
        ids.append(event.id);
    }
    auto missing = missingItems(ids);
    // When every id is unknown, no event is handled. Otherwise each event is passed on, and
    // `handleEvent` itself ignores the unknown ids, whose errors are dropped here because the
    // returned list already names them.
    if (std::holds_alternative<QList<int>>(missing)) {
        for (const DBusMenuEvent& event : events) {
            handleEvent(event.id, event.eventId);
        }
    }
    return missing;
}

}  // namespace tallyfin
