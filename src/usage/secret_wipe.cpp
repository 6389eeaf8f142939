#include "usage/secret_wipe.h"

#include <string.h>

namespace tallyfin {

void wipeSecret(std::string& secret) noexcept {
    // Growing within the capacity never reallocates, and it makes the stale tail part of the
    // string so that it may be written.
    secret.resize(secret.capacity());
    explicit_bzero(secret.data(), secret.size());
    secret.clear();
}

}  // namespace tallyfin
