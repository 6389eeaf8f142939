#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

namespace tallyfin {

// Documents nested deeper than this (objects and arrays together) are refused before any tree
// is built: neither the usage reply nor the credential file comes near it, and a tree of
// millions of levels would cost hundreds of megabytes.
inline constexpr std::size_t maxJsonNesting = 64;

// Parses one whole JSON document from outside the app; a discarded value when the bytes are not
// exactly one JSON document or nest deeper than maxJsonNesting. Throws only when memory runs out.
[[nodiscard]] nlohmann::json parseJsonDocument(std::string_view bytes);

}  // namespace tallyfin
