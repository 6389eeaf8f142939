#pragma once

#include <QStringList>
#include <QVariantMap>
#include <optional>

#include "platform/statusitem/dbus_menu_types.h"
#include "platform/statusitem/status_menu.h"

namespace tallyfin {

// The status menu as com.canonical.dbusmenu items: a root item whose children are the entries,
// entry i as item i + 1. Ids follow positions, so they hold while the menu keeps its structure;
// a menu of another structure is a new layout.
inline constexpr int dbusMenuRootId = 0;

// Whether `id` names the root or one of the entries.
[[nodiscard]] bool hasDBusMenuItem(const StatusMenu& menu, int id);

// The entry item `id` stands for; none for the root and for ids the menu lacks.
[[nodiscard]] const StatusMenuEntry* dbusMenuEntry(const StatusMenu& menu, int id);

// Every property of item `id`, or nothing when the menu has no such item. Defaults ("enabled",
// "visible") are included, so that a change never has to be announced as a removed property.
[[nodiscard]] std::optional<QVariantMap> dbusMenuItemProperties(const StatusMenu& menu, int id);

// The properties among `properties` that `names` names; all of them when `names` is empty.
[[nodiscard]] QVariantMap namedProperties(QVariantMap properties, const QStringList& names);

// Item `id` with its children unless `depth` is 0, each with the properties `names` names.
[[nodiscard]] std::optional<DBusMenuLayoutItem> dbusMenuLayout(const StatusMenu& menu, int id,
                                                               int depth, const QStringList& names);

// Whether both menus have the same number of entries of the same kinds, so that they differ in
// properties only.
[[nodiscard]] bool sameDBusMenuLayout(const StatusMenu& first, const StatusMenu& second);

// For two menus of the same layout, the properties that differ, with their new values, for each
// item where any do.
[[nodiscard]] DBusMenuItemPropertiesList changedDBusMenuProperties(const StatusMenu& before,
                                                                   const StatusMenu& after);

}  // namespace tallyfin
