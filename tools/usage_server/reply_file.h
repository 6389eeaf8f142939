#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "server_exchange.h"

namespace tallyfin {

// "{{now}}", "{{now+N}}" and "{{now-N}}" become the Unix time `nowSeconds`, plus or minus N
// seconds, so that a sample reply's reset moments stay in the future.
[[nodiscard]] std::string expandTimePlaceholders(std::string_view text, std::int64_t nowSeconds);

// A reply file holds the status code on its first line and the body after it. None when the
// first line is not a status code.
[[nodiscard]] std::optional<ServerReply> parseReplyFile(std::string_view contents,
                                                        std::int64_t nowSeconds);

// Reads and parses the file; none when it cannot be read or parsed.
[[nodiscard]] std::optional<ServerReply> readReplyFile(const std::filesystem::path& file,
                                                       std::int64_t nowSeconds);

}  // namespace tallyfin
