#pragma once

#include <string>

namespace tallyfin {

// Overwrites every byte the string's buffer can hold, including stale bytes past its end, and
// leaves it empty. The buffer stays allocated, so nothing is freed before it is wiped.
void wipeSecret(std::string& secret) noexcept;

// Wipes a secret when the scope that uses it ends, however it ends.
class SecretWipeGuard {
public:
    explicit SecretWipeGuard(std::string& secret) : secret_(secret) {}
    SecretWipeGuard(const SecretWipeGuard&) = delete;
    SecretWipeGuard& operator=(const SecretWipeGuard&) = delete;
    ~SecretWipeGuard() { wipeSecret(secret_); }

private:
    std::string& secret_;
};

}  // namespace tallyfin
