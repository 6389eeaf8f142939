#pragma once

#include <filesystem>
#include <string>

#include "platform/base/login_item_service.h"
#include "platform/system/autostart_entry.h"

namespace tallyfin {

// Starts the app at login through an XDG autostart entry, <config folder>/autostart/<app
// id>.desktop. Anything of that name that this class did not write is reported as not registered
// and is never replaced or deleted, since it may be the user's own entry or their override of a
// system-wide one: registering then fails.
class XdgAutostartLoginItems final : public LoginItemService {
public:
    // `configFolder` is the user's configuration folder (see configFolderFor), `executable` the
    // absolute path of the app's binary, `app` how its entry names it.
    XdgAutostartLoginItems(std::filesystem::path configFolder, std::filesystem::path executable,
                           AutostartEntry::Identity app);

    // $XDG_CONFIG_HOME when it is an absolute path, otherwise <home>/.config. `xdgConfigHome` may
    // be null.
    [[nodiscard]] static std::filesystem::path configFolderFor(const char* xdgConfigHome,
                                                               const std::filesystem::path& home);

    [[nodiscard]] LoginItemStatus status() const override;
    bool registerApp() override;
    bool unregisterApp() override;

    [[nodiscard]] std::filesystem::path entryPath() const;

private:
    std::filesystem::path configFolder_;
    std::filesystem::path executable_;
    AutostartEntry::Identity app_;
};

}  // namespace tallyfin
