#pragma once

#include <string_view>

namespace tallyfin {

// Why a dbusmenu request from the desktop cannot be answered.
enum class DBusMenuError {
    unknownItem,      // no item has the id asked for
    noKnownItems,     // none of the ids of a group request names an item
    unknownProperty,  // the item exists but lacks the property asked for
};

[[nodiscard]] constexpr std::string_view message(DBusMenuError error) {
    switch (error) {
        case DBusMenuError::unknownItem:
            return "The menu has no item with this id.";
        case DBusMenuError::noKnownItems:
            return "The menu has none of these items.";
        case DBusMenuError::unknownProperty:
            return "The menu item has no such property.";
    }
    return {};
}

}  // namespace tallyfin
