/*
 * Splits a request head at each CRLF into its request line and, in order, its header lines.
 */
#include "server_exchange.h"

namespace tallyfin {

ReceivedRequest parseRequestHead(std::string_view head) {
    ReceivedRequest request;
    bool first = true;
    while (!head.empty()) {
        const std::size_t lineEnd = head.find("\r\n");
        const std::string_view line = head.substr(0, lineEnd);
        if (first) {
            request.requestLine = std::string(line);
            first = false;
        } else {
            request.headerLines.emplace_back(line);
        }
        // A last line without CRLF is taken whole, and a single trailing CRLF leaves head empty,
        // so no blank header line is added.
        head.remove_prefix(lineEnd == std::string_view::npos ? head.size() : lineEnd + 2);
    }
    return request;
}

}  // namespace tallyfin
