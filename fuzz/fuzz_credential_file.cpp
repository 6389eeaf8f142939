/*
 * Decodes arbitrary bytes as a credential file and traps whenever decoding yields an access token
 * whose revealed text is blank, so that the fuzzer reports such an input as a crash.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "usage/blank_text.h"
#include "usage/codex_auth_decoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view contents{reinterpret_cast<const char*>(data), size};
    const auto result = tallyfin::decodeAccessToken(contents);
    if (const auto* token = std::get_if<tallyfin::AccessToken>(&result)) {
        if (tallyfin::isBlank(token->reveal())) {
            __builtin_trap();
        }
    }
    return 0;
}
