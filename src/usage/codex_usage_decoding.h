#pragma once

#include <optional>
#include <string_view>

#include "usage/codex_usage.h"

namespace tallyfin {

// Decodes the body of a usage reply. All or nothing: a key that is missing or null leaves its
// field absent, a value of any other JSON type than the field's fails the whole document, and
// keys the record does not know are ignored. Never throws.
[[nodiscard]] std::optional<CodexUsage> decodeCodexUsage(std::string_view body) noexcept;

}  // namespace tallyfin
