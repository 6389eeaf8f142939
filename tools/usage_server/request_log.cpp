/*
 * Builds the log text for a received request. Each header line passes through redactedHeaderLine,
 * which rewrites only an Authorization header so that its credential never reaches the log.
 */
#include "request_log.h"

#include <algorithm>
#include <cctype>

namespace tallyfin {

namespace {

// std::ranges::equal also requires equal lengths, so a prefix never matches. The cast to unsigned
// char keeps std::tolower defined for bytes above 127.
bool equalIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

std::string redactedHeaderLine(std::string_view line) {
    const std::size_t colon = line.find(':');
    // Only a name that is exactly Authorization, in any case, is redacted. A line without a colon,
    // or a name like X-Authorization-Hint, is returned unchanged.
    if (colon == std::string_view::npos ||
        !equalIgnoringCase(line.substr(0, colon), "Authorization")) {
        return std::string(line);
    }
    const std::string_view value = line.substr(colon + 1);
    const std::size_t schemeStart = value.find_first_not_of(" \t");
    // A space after the first word marks that word as a scheme. With no space, schemeEnd is npos
    // and there is no scheme to keep.
    const std::size_t schemeEnd = value.find(' ', schemeStart);
    std::string redacted(line.substr(0, colon + 1));
    redacted += ' ';
    // Only a Bearer scheme is kept, in its original case. "Basic dXNl..." or a lone value
    // collapses to just "<token>".
    if (schemeStart != std::string_view::npos &&
        equalIgnoringCase(value.substr(schemeStart, schemeEnd - schemeStart), "Bearer") &&
        schemeEnd != std::string_view::npos) {
        redacted.append(value.substr(schemeStart, schemeEnd - schemeStart)).append(" ");
    }
    return redacted + "<token>";
}

std::string requestLogEntry(const ReceivedRequest& request) {
    std::string entry = request.requestLine + "\n";
    for (const auto& line : request.headerLines) {
        entry += redactedHeaderLine(line) + "\n";
    }
    return entry + "\n";
}

}  // namespace tallyfin
