#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/login_item_service.h"

// The text of the app's XDG autostart entry, and how an existing entry is read back.
namespace tallyfin::AutostartEntry {

// How the entry names the app, and the key that marks an entry as written by the app.
struct Identity {
    // The app's reverse-domain identifier: the name of the entry's file and of its icon.
    std::string appId;
    std::string name;
    std::string comment;
    // For instance "X-Tallyfin-Autostart".
    std::string markerKey;

    bool operator==(const Identity&) const = default;
};

// `path` as one argument of an Exec line, quoted and escaped for a desktop entry file; none
// when the path cannot be written there (empty, relative, or holding control characters).
[[nodiscard]] std::optional<std::string> execArgument(std::string_view path);

// The whole entry that starts `executable` at login; none when the path cannot be written.
[[nodiscard]] std::optional<std::string> text(std::string_view executable, const Identity& app);

// What an entry's text says: not ours (no `markerKey`), ours but switched off (Hidden=true or
// X-GNOME-Autostart-enabled=false), or ours and on.
[[nodiscard]] LoginItemStatus statusOf(std::string_view entryText, std::string_view markerKey);

}  // namespace tallyfin::AutostartEntry
