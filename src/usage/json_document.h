#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace tallyfin {

// Parses one whole JSON document from outside the app; a discarded value when the bytes are not
// exactly one JSON document. Throws only when memory runs out.
[[nodiscard]] nlohmann::json parseJsonDocument(std::string_view bytes);

}  // namespace tallyfin
