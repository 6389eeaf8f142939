#include "usage/json_document.h"

namespace tallyfin {

nlohmann::json parseJsonDocument(std::string_view bytes) {
    // The parser takes a NUL byte for the end of the input, so "{}\0junk" would pass as "{}".
    // JSON text never holds a raw NUL byte, not even inside a string.
    if (bytes.find('\0') != std::string_view::npos) {
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    return nlohmann::json::parse(bytes, nullptr, false);
}

}  // namespace tallyfin
