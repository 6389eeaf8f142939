#include "platform/system/xdg_autostart_login_items.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/base/unique_fd.h"
#include "platform/system/autostart_entry.h"

namespace tallyfin {
namespace {

// Far above any real entry; a larger file is not one of ours.
constexpr std::size_t maxEntrySize = 64 * 1024;

bool isPlainAppId(const std::string& appId) {
    if (appId.empty() || appId.front() == '.') {
        return false;
    }
    for (const char c : appId) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

// Creates each missing folder of `folder` with owner-only access; existing ones (symbolic
// links to folders included) are left as they are.
bool makeFolders(const std::filesystem::path& folder) {
    std::filesystem::path current;
    for (const auto& part : folder) {
        current /= part;
        struct stat info {};
        if (::stat(current.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) {
                return false;
            }
        } else if (::mkdir(current.c_str(), 0700) != 0) {
            return false;
        }
    }
    return true;
}

bool writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t result = ::write(fd, text.data() + written, text.size() - written);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
    return true;
}

enum class Placing { whereNothingIs, overOurEntry };

// Writes `text` to a new file beside `target` and moves it into place in one step, so a reader
// sees either what was there or the whole new entry. Over our own entry a link at `target` is
// replaced, not followed; where nothing was, a file that appears there meanwhile is kept.
bool writeAtomically(const std::filesystem::path& target, const std::string& text,
                     Placing placing) {
    std::string name = ".";
    name += target.filename().string();
    name += ".XXXXXX";
    std::string temporary = target.parent_path() / name;
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return false;
    }
    const bool written = ::fchmod(fd, 0644) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    bool placed = false;
    if (written && closed) {
        placed = placing == Placing::overOurEntry ? ::rename(temporary.c_str(), target.c_str()) == 0
                                                  : ::link(temporary.c_str(), target.c_str()) == 0;
    }
    if (!placed || placing == Placing::whereNothingIs) {
        ::unlink(temporary.c_str());
    }
    if (!placed) {
        return false;
    }
    const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

// Only a regular file of modest size counts; anything else placed there (a folder, a pipe that
// would block the read) reads as no entry.
std::optional<std::string> readEntry(const std::filesystem::path& path) {
    const UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.valid()) {
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size > static_cast<off_t>(maxEntrySize)) {
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = ::read(file.get(), buffer, sizeof buffer)) != 0) {
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0 || text.size() + static_cast<std::size_t>(count) > maxEntrySize) {
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
}

enum class Occupant { nothing, ourEntry, foreign };

// What holds the entry's name. Only an entry that carries our `markerKey` (read through a link, as
// the desktop reads it) is ours; anything else there belongs to the user. None when it cannot be
// told.
std::optional<Occupant> occupantOf(const std::filesystem::path& path, std::string_view markerKey) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? std::optional(Occupant::nothing)
                                                   : std::nullopt;
    }
    const std::optional<std::string> text = readEntry(path);
    return text && AutostartEntry::statusOf(*text, markerKey) != LoginItemStatus::notRegistered
               ? Occupant::ourEntry
               : Occupant::foreign;
}

}  // namespace

XdgAutostartLoginItems::XdgAutostartLoginItems(std::filesystem::path configFolder,
                                               std::filesystem::path executable,
                                               AutostartEntry::Identity app)
    : configFolder_(std::move(configFolder)),
      executable_(std::move(executable)),
      app_(std::move(app)) {}

std::filesystem::path XdgAutostartLoginItems::configFolderFor(const char* xdgConfigHome,
                                                              const std::filesystem::path& home) {
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
        return xdgConfigHome;
    }
    return home / ".config";
}

std::filesystem::path XdgAutostartLoginItems::entryPath() const {
    return configFolder_ / "autostart" / (app_.appId + ".desktop");
}

LoginItemStatus XdgAutostartLoginItems::status() const {
    if (!isPlainAppId(app_.appId)) {
        return LoginItemStatus::notRegistered;
    }
    const std::optional<std::string> text = readEntry(entryPath());
    return text ? AutostartEntry::statusOf(*text, app_.markerKey) : LoginItemStatus::notRegistered;
}

bool XdgAutostartLoginItems::registerApp() {
    if (!isPlainAppId(app_.appId) || !configFolder_.is_absolute()) {
        return false;
    }
    const std::optional<std::string> text = AutostartEntry::text(executable_.native(), app_);
    if (!text) {
        return false;
    }
    const std::filesystem::path path = entryPath();
    const std::optional<Occupant> occupant = occupantOf(path, app_.markerKey);
    if (occupant == Occupant::nothing) {
        return makeFolders(path.parent_path()) &&
               writeAtomically(path, *text, Placing::whereNothingIs);
    }
    return occupant == Occupant::ourEntry && writeAtomically(path, *text, Placing::overOurEntry);
}

bool XdgAutostartLoginItems::unregisterApp() {
    if (!isPlainAppId(app_.appId)) {
        return false;
    }
    const std::filesystem::path path = entryPath();
    const std::optional<Occupant> occupant = occupantOf(path, app_.markerKey);
    if (!occupant) {
        return false;
    }
    if (*occupant != Occupant::ourEntry) {
        return true;
    }
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

}  // namespace tallyfin
