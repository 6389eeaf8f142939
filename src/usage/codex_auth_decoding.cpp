#include "usage/codex_auth_decoding.h"

#include <string>
#include <utility>

#include "usage/blank_text.h"
#include "usage/json_document.h"
#include "usage/secret_wipe.h"

namespace tallyfin {

std::variant<AccessToken, CodexAuthError> decodeAccessToken(std::string_view contents) noexcept {
    try {
        nlohmann::json document = parseJsonDocument(contents);
        if (!document.is_object()) {
            return CodexAuthError::unreadable;
        }
        const auto tokens = document.find("tokens");
        if (tokens == document.end() || !tokens->is_object()) {
            return CodexAuthError::unreadable;
        }
        const auto accessToken = tokens->find("access_token");
        if (accessToken == tokens->end() || !accessToken->is_string()) {
            return CodexAuthError::unreadable;
        }
        // Taken out of the document, so that the copy that lives on is one that wipes itself.
        auto& stored = accessToken->get_ref<std::string&>();
        AccessToken token{std::move(stored)};
        wipeSecret(stored);
        if (isBlank(token.reveal())) {
            return CodexAuthError::missingAccessToken;
        }
        return token;
    } catch (...) {
        return CodexAuthError::unreadable;
    }
}

}  // namespace tallyfin
