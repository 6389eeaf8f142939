#pragma once

#include "platform/base/login_item_service.h"

namespace tallyfin {

// A login-item service whose answers the test sets.
struct FakeLoginItems final : LoginItemService {
    LoginItemStatus current = LoginItemStatus::notRegistered;
    bool registerSucceeds = true;
    bool unregisterSucceeds = true;
    // What the desktop reports after a successful registration.
    LoginItemStatus statusAfterRegister = LoginItemStatus::enabled;

    [[nodiscard]] LoginItemStatus status() const override { return current; }
    bool registerApp() override {
        if (registerSucceeds) {
            current = statusAfterRegister;
        }
        return registerSucceeds;
    }
    bool unregisterApp() override {
        if (unregisterSucceeds) {
            current = LoginItemStatus::notRegistered;
        }
        return unregisterSucceeds;
    }
};

}  // namespace tallyfin
