#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>

namespace tallyfin {

// Documents nested deeper than this (objects and arrays together) are refused: neither the
// usage reply nor the credential file comes near it.
inline constexpr std::size_t maxJsonNesting = 64;

// Parses one whole JSON document from outside the app; a discarded value when the bytes are not
// exactly one JSON document or nest deeper than maxJsonNesting. Throws only when memory runs out.
//
// Only what a decoder reads is built. `readMembers` names each member it reads as its chain of
// keys from the top, joined by dots ("credits.balance"). The top value and every member on such
// a chain keep their type and value; an object on the way keeps only the members further along
// a chain, and an array or an object where a chain ends stays empty. Everything else is checked
// as JSON and dropped, so a large reply costs no more memory than the few values taken from it.
// A key given twice keeps its last value, as a full parse does.
[[nodiscard]] nlohmann::json parseJsonDocument(std::string_view bytes,
                                               std::span<const std::string_view> readMembers);

}  // namespace tallyfin
