/*
 * Turns the server's arguments into UsageServerOptions, or into a message saying what is wrong.
 * Arguments are read strictly as name-value pairs, starting at the first element. A later pair
 * with the same name overwrites the earlier value, and the first bad pair stops parsing with its
 * message.
 */
#include "server_options.h"

#include <charconv>
#include <limits>

namespace tallyfin {

namespace {

// Accepts only decimal digits that fill the whole text. from_chars into an unsigned value refuses
// a leading '-', and "80x" fails the end check. Values above 65535 are refused before the
// narrowing cast.
std::optional<std::uint16_t> portNumber(std::string_view text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() ||
        value > std::numeric_limits<std::uint16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

}  // namespace

std::variant<UsageServerOptions, std::string> parseUsageServerOptions(
    std::span<const std::string_view> arguments) {
    UsageServerOptions options;
    for (std::size_t index = 0; index < arguments.size(); index += 2) {
        const std::string_view name = arguments[index];
        // An odd argument count leaves the last name without a value, as with a lone "--cert".
        if (index + 1 == arguments.size()) {
            return std::string(name) + " needs a value";
        }
        const std::string_view value = arguments[index + 1];
        if (name == "--cert") {
            options.certificate = value;
        } else if (name == "--key") {
            options.privateKey = value;
        } else if (name == "--reply-file") {
            options.replyFile = value;
        } else if (name == "--port-file") {
            options.portFile = value;
        } else if (name == "--log") {
            options.log = value;
        } else if (name == "--port") {
            const auto port = portNumber(value);
            if (!port) {
                return "--port takes a number from 0 to 65535, not '" + std::string(value) + "'";
            }
            options.port = *port;
        } else {
            return "unknown option '" + std::string(name) + "'";
        }
    }
    // Checked only after the loop, so the required options may come in any order. The port, port
    // file and log may be left out.
    if (options.certificate.empty() || options.privateKey.empty() || options.replyFile.empty()) {
        return "--cert, --key and --reply-file are required";
    }
    return options;
}

}  // namespace tallyfin
