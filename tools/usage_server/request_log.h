#pragma once

#include <string>
#include <string_view>

#include "server_exchange.h"

namespace tallyfin {

// The header line with the credential of an Authorization header replaced by "<token>", so
// that not even a test token lands in a log; every other line unchanged.
[[nodiscard]] std::string redactedHeaderLine(std::string_view line);

// The request line and the redacted header lines, one a line, and a blank line after them.
[[nodiscard]] std::string requestLogEntry(const ReceivedRequest& request);

}  // namespace tallyfin
