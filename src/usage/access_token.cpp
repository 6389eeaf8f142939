/*
 * Stores the token in value_ and wipes the old contents before each overwrite, the moved-from
 * source after each move, and its own string when destroyed.
 */
#include "usage/access_token.h"

#include <utility>

#include "usage/secret_wipe.h"

namespace tallyfin {

AccessToken::AccessToken(std::string value) : value_(std::move(value)) {}

AccessToken::AccessToken(const AccessToken& other) : value_(other.value_) {}

AccessToken& AccessToken::operator=(const AccessToken& other) {
    if (this != &other) {
        wipeSecret(value_);
        value_ = other.value_;
    }
    return *this;
}

AccessToken::AccessToken(AccessToken&& other) noexcept : value_(std::move(other.value_)) {
    // The source is wiped too, since a moved-from string may still hold characters.
    wipeSecret(other.value_);
}

AccessToken& AccessToken::operator=(AccessToken&& other) noexcept {
    if (this != &other) {
        wipeSecret(value_);
        value_ = std::move(other.value_);
        wipeSecret(other.value_);
    }
    return *this;
}

AccessToken::~AccessToken() {
    wipeSecret(value_);
}

}  // namespace tallyfin
