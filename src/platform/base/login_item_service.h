#pragma once

namespace tallyfin {

enum class LoginItemStatus {
    enabled,        // registered and active: the app starts at login
    notRegistered,  // no registration of ours
    disabled,       // registered, but switched off by the desktop or the user
};

// Registration of the app as something the desktop starts at login.
class LoginItemService {
public:
    virtual ~LoginItemService() = default;
    [[nodiscard]] virtual LoginItemStatus status() const = 0;
    // Each returns false when the registration could not be changed.
    virtual bool registerApp() = 0;
    virtual bool unregisterApp() = 0;
};

}  // namespace tallyfin
