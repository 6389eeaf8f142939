#pragma once

#include <string_view>
#include <variant>

#include "usage/access_token.h"
#include "usage/codex_auth_error.h"

namespace tallyfin {

// Decodes the contents of Codex's auth.json: an object whose "tokens" object holds the string
// "access_token". Anything else is unreadable; a token of nothing but white space is missing.
// The token is returned exactly as written. Never throws.
[[nodiscard]] std::variant<AccessToken, CodexAuthError> decodeAccessToken(
    std::string_view contents) noexcept;

}  // namespace tallyfin
