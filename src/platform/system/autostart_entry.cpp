/*
 * Writes and reads back the text of an XDG autostart desktop entry. text() emits a fixed [Desktop
 * Entry] group whose Exec value comes from execArgument, and gives nothing when the path cannot be
 * quoted. statusOf() parses an entry with mainGroup and judges it by the marker key and the two
 * switch-off keys. Values are compared exactly as they appear in the file, with no unescaping.
 */
#include "platform/system/autostart_entry.h"

#include <map>

namespace tallyfin::AutostartEntry {
namespace {

// Strips spaces, tabs and carriage returns from both ends, so CRLF files parse like LF ones; an
// all-blank line becomes empty.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The keys of the [Desktop Entry] group; other groups, comments and blank lines are skipped.
std::map<std::string, std::string, std::less<>> mainGroup(std::string_view text) {
    std::map<std::string, std::string, std::less<>> keys;
    bool inMainGroup = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // The last line may lack a newline; then nothing remains and the loop ends.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            // Any other group header ends the main group, so keys in later groups are ignored.
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        const auto equals = line.find('=');
        if (!inMainGroup || equals == std::string_view::npos) {
            continue;
        }
        // try_emplace keeps the first value when a key appears twice in the group.
        keys.try_emplace(std::string(trimmed(line.substr(0, equals))),
                         std::string(trimmed(line.substr(equals + 1))));
    }
    return keys;
}

bool holds(const std::map<std::string, std::string, std::less<>>& keys, std::string_view key,
           std::string_view value) {
    const auto found = keys.find(key);
    return found != keys.end() && found->second == value;
}

}  // namespace

std::optional<std::string> execArgument(std::string_view path) {
    // Only absolute paths are accepted, since a relative path would depend on the working
    // directory at login.
    if (path.empty() || path.front() != '/') {
        return std::nullopt;
    }
    std::string quoted = "\"";
    for (const char c : path) {
        // Control characters and DEL are refused; a newline, for one, would end the Exec line and
        // start a new key.
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f') {
            return std::nullopt;
        }
        // The file's string escapes are undone before the Exec quoting, so the quoting's
        // backslash is itself escaped: \\" for a quote, four backslashes for one backslash.
        switch (c) {
            case '"':
            case '`':
            case '$':
                quoted += "\\\\";
                quoted += c;
                break;
            case '\\':
                quoted += "\\\\\\\\";
                break;
            case '%':
                // The Exec key writes a literal percent as %%, so a path holding something like %f
                // is not taken as a field code.
                quoted += "%%";
                break;
            default:
                quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

std::optional<std::string> text(std::string_view executable, const Identity& app) {
    const std::optional<std::string> exec = execArgument(executable);
    if (!exec) {
        return std::nullopt;
    }
    std::string entry = "[Desktop Entry]\n";
    entry += "Type=Application\n";
    entry += "Name=" + app.name + "\n";
    entry += "Comment=" + app.comment + "\n";
    entry += "Exec=" + *exec + "\n";
    entry += "Icon=" + app.appId + "\n";
    entry += "Terminal=false\n";
    entry += "X-GNOME-Autostart-enabled=true\n";
    // The marker is what lets statusOf tell an entry this app wrote from one written by someone
    // else.
    entry += app.markerKey + "=true\n";
    return entry;
}

LoginItemStatus statusOf(std::string_view entryText, std::string_view markerKey) {
    const auto keys = mainGroup(entryText);
    // An entry whose marker is missing or not exactly "true" counts as someone else's, even if it
    // starts this app.
    if (!holds(keys, markerKey, "true")) {
        return LoginItemStatus::notRegistered;
    }
    // Either switch-off key is enough; values other than these exact strings leave the entry
    // enabled.
    if (holds(keys, "Hidden", "true") || holds(keys, "X-GNOME-Autostart-enabled", "false")) {
        return LoginItemStatus::disabled;
    }
    return LoginItemStatus::enabled;
}

}  // namespace tallyfin::AutostartEntry
