/*
 * Holds the settings the usage server runs with and the usage text describing them.
 * parseUsageServerOptions fills UsageServerOptions from the arguments.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tallyfin {

struct UsageServerOptions {
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
    std::filesystem::path replyFile;
    std::uint16_t port = 0;  // 0: any free port
    // Both stay empty unless --port-file or --log is given.
    std::optional<std::filesystem::path> portFile;
    std::optional<std::filesystem::path> log;
};

// Lists the three required options first and the optional ones in brackets.
inline constexpr std::string_view usageServerUsage =
    "usage: tallyfin-usage-server --cert FILE --key FILE --reply-file FILE [--port N]\n"
    "                             [--port-file FILE] [--log FILE]\n";

// The options, or what is wrong with them.
[[nodiscard]] std::variant<UsageServerOptions, std::string> parseUsageServerOptions(
    std::span<const std::string_view> arguments);

}  // namespace tallyfin
