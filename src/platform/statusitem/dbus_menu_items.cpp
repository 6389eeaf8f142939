/*
 * Maps a StatusMenu onto dbusmenu items: the root at id 0, entry i at id i + 1, and the property
 * map a host reads for each. Every answer is computed anew from the menu on each call, with
 * nothing cached. The layout and change comparisons rest on one fact: an entry's property keys
 * depend only on its kind.
 */
#include "platform/statusitem/dbus_menu_items.h"

#include <algorithm>

namespace tallyfin {
namespace {

using Kind = StatusMenuEntry::Kind;

// An underscore marks the next letter as a mnemonic; a doubled one is shown as it is.
QString escapedLabel(QString label) {
    // Example: "a_b" becomes "a__b", which a host shows as a_b with no mnemonic.
    return label.replace(QLatin1Char('_'), QLatin1String("__"));
}

QVariantMap entryProperties(const StatusMenuEntry& entry) {
    // Separators get two keys, plain entries three and check entries five, so two entries of the
    // same kind can be compared key by key.
    if (entry.kind == Kind::separator) {
        return {{QStringLiteral("type"), QStringLiteral("separator")},
                {QStringLiteral("visible"), true}};
    }
    QVariantMap properties{{QStringLiteral("label"), escapedLabel(entry.label)},
                           {QStringLiteral("enabled"), entry.enabled},
                           {QStringLiteral("visible"), true}};
    if (entry.kind == Kind::check) {
        properties.insert(QStringLiteral("toggle-type"), QStringLiteral("checkmark"));
        // An integer, 1 for checked and 0 for unchecked, not a bool.
        properties.insert(QStringLiteral("toggle-state"), entry.checked ? 1 : 0);
    }
    return properties;
}

}  // namespace

bool hasDBusMenuItem(const StatusMenu& menu, int id) {
    return id == dbusMenuRootId || dbusMenuEntry(menu, id) != nullptr;
}

const StatusMenuEntry* dbusMenuEntry(const StatusMenu& menu, int id) {
    // Example with three entries: ids 1 to 3 give indices 0 to 2, while 0, negatives and 4 give
    // null. Negative ids are rejected before the cast to size_t.
    if (id <= dbusMenuRootId || static_cast<std::size_t>(id) > menu.entries.size()) {
        return nullptr;
    }
    return &menu.entries[static_cast<std::size_t>(id) - 1];
}

std::optional<QVariantMap> dbusMenuItemProperties(const StatusMenu& menu, int id) {
    if (id == dbusMenuRootId) {
        // The root carries only this property.
        return QVariantMap{{QStringLiteral("children-display"), QStringLiteral("submenu")}};
    }
    if (const StatusMenuEntry* entry = dbusMenuEntry(menu, id)) {
        return entryProperties(*entry);
    }
    return std::nullopt;
}

QVariantMap namedProperties(QVariantMap properties, const QStringList& names) {
    if (names.isEmpty()) {
        return properties;
    }
    // Names that the item lacks are simply ignored.
    properties.removeIf(
        [&](QVariantMap::iterator property) { return !names.contains(property.key()); });
    return properties;
}

std::optional<DBusMenuLayoutItem> dbusMenuLayout(const StatusMenu& menu, int id, int depth,
                                                 const QStringList& names) {
    std::optional<QVariantMap> properties = dbusMenuItemProperties(menu, id);
    if (!properties) {
        return std::nullopt;
    }
    DBusMenuLayoutItem item{id, namedProperties(*std::move(properties), names), {}};
    // Only the root has children, and any nonzero depth, including -1, lists all entries. Children
    // are built straight from the entries, so they never get children of their own, whatever the
    // depth.
    if (id == dbusMenuRootId && depth != 0) {
        for (std::size_t index = 0; index < menu.entries.size(); ++index) {
            item.children.append({static_cast<int>(index) + 1,
                                  namedProperties(entryProperties(menu.entries[index]), names),
                                  {}});
        }
    }
    return item;
}

bool sameDBusMenuLayout(const StatusMenu& first, const StatusMenu& second) {
    // Compares the number and kinds of entries only; labels, enabled and checked states are
    // ignored.
    return std::ranges::equal(first.entries, second.entries, {}, &StatusMenuEntry::kind,
                              &StatusMenuEntry::kind);
}

DBusMenuItemPropertiesList changedDBusMenuProperties(const StatusMenu& before,
                                                     const StatusMenu& after) {
    DBusMenuItemPropertiesList changed;
    // Both bounds are kept, although equal layouts make the sizes equal.
    for (std::size_t index = 0; index < after.entries.size() && index < before.entries.size();
         ++index) {
        const QVariantMap old = entryProperties(before.entries[index]);
        QVariantMap properties = entryProperties(after.entries[index]);
        // A key the old map lacks gives an invalid QVariant, which differs from any real value, so
        // that key is kept. Example: an entry going from enabled to disabled reports only
        // {"enabled": false}.
        properties.removeIf([&](QVariantMap::iterator property) {
            return old.value(property.key()) == property.value();
        });
        if (!properties.isEmpty()) {
            changed.append({static_cast<int>(index) + 1, std::move(properties)});
        }
    }
    return changed;
}

}  // namespace tallyfin
