#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace tallyfin {

// One line of the status item's menu.
struct StatusMenuEntry {
    enum class Kind {
        action,     // a command; `command` is handed back when it is chosen
        check,      // a command with a check mark that shows `checked`
        separator,  // a dividing line; label and command are unused
    };

    Kind kind = Kind::action;
    QString label;
    bool enabled = true;
    bool checked = false;
    // Identifies the entry to the menu's owner; the desktop never sees it.
    int command = 0;

    bool operator==(const StatusMenuEntry&) const = default;
};

// The menu a right click (and, on some desktops, a left click) on the status item opens.
struct StatusMenu {
    std::vector<StatusMenuEntry> entries;

    bool operator==(const StatusMenu&) const = default;
};

// Receives the `command` of the chosen entry, on the main thread.
using StatusMenuHandler = std::function<void(int command)>;

}  // namespace tallyfin
