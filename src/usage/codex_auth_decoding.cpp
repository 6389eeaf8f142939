#include "usage/codex_auth_decoding.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "usage/blank_text.h"
#include "usage/json_document.h"
#include "usage/secret_wipe.h"

namespace tallyfin {
namespace {

// Only the access token is taken; the file's other secrets are never copied into a tree.
constexpr std::array<std::string_view, 1> readMembers = {"tokens.access_token"};

}  // namespace

std::variant<AccessToken, CodexAuthError> decodeAccessToken(std::string_view contents) noexcept {
    try {
        nlohmann::json document = parseJsonDocument(contents, readMembers);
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
