/*
 * Turns the text of a reply file into a ServerReply. readReplyFile loads the whole file as bytes,
 * parseReplyFile splits off the first line as a numeric status, and expandTimePlaceholders
 * rewrites time markers in the rest. The functions share no state, and readReplyFile opens the
 * file again on every call, so changes to the file show up in the next reply.
 */
#include "reply_file.h"

#include <charconv>
#include <fstream>
#include <regex>
#include <sstream>

namespace tallyfin {

std::string expandTimePlaceholders(std::string_view text, std::int64_t nowSeconds) {
    // Group 1 is the optional sign and group 2 the digits. Capping the digits at 12 keeps
    // std::stoll within range. Other forms, such as {{now*2}}, do not match and are copied through
    // unchanged.
    static const std::regex placeholder(R"(\{\{now(?:([+-])([0-9]{1,12}))?\}\})");
    std::string expanded;
    auto position = text.begin();
    for (std::regex_iterator<std::string_view::const_iterator>
             match(text.begin(), text.end(), placeholder),
         end;
         match != end; ++match) {
        const auto& found = *match;
        // Copies the text between the previous match and this one.
        expanded.append(position, found[0].first);
        // With no offset, as in {{now}}, the offset is zero. For {{now-60}} with now at
        // 1765920000, the result is 1765919940.
        std::int64_t offset = found[2].matched ? std::stoll(found[2].str()) : 0;
        if (found[1].str() == "-") {
            offset = -offset;
        }
        expanded += std::to_string(nowSeconds + offset);
        position = found[0].second;
    }
    // Appends the text after the last match, or the whole text when nothing matched.
    expanded.append(position, text.end());
    return expanded;
}

std::optional<ServerReply> parseReplyFile(std::string_view contents, std::int64_t nowSeconds) {
    // This is npos when there is no newline, and substr then takes the whole text as the status
    // line.
    const std::size_t lineEnd = contents.find('\n');
    std::string_view statusLine = contents.substr(0, lineEnd);
    // Accepts CRLF files, so "503\r\nbusy" gives the status line "503".
    if (statusLine.ends_with('\r')) {
        statusLine.remove_suffix(1);
    }
    long status = 0;
    const auto [end, error] =
        std::from_chars(statusLine.data(), statusLine.data() + statusLine.size(), status);
    // The number must fill the whole line and lie from 100 to 999. "200 OK", "2000" and "99" all
    // fail, and so does an empty line.
    if (error != std::errc() || end != statusLine.data() + statusLine.size() || status < 100 ||
        status > 999) {
        return std::nullopt;
    }
    // Without a newline the body is empty. Otherwise it is everything after the first newline,
    // including any trailing newline.
    const std::string_view body =
        lineEnd == std::string_view::npos ? std::string_view() : contents.substr(lineEnd + 1);
    return ServerReply{
        .status = status, .body = expandTimePlaceholders(body, nowSeconds), .extraHeaderLines = {}};
}

std::optional<ServerReply> readReplyFile(const std::filesystem::path& file,
                                         std::int64_t nowSeconds) {
    // Binary mode keeps the bytes as written, \r\n included.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // Not through istreambuf_iterator: GCC 12 at -O2 reports a null dereference inside
    // libstdc++ for it (-Wnull-dereference), which a Release build would print.
    std::ostringstream contents;
    // Pulls the whole stream in at once. view() then hands the buffer to parseReplyFile, which
    // builds its own strings before contents is destroyed.
    contents << in.rdbuf();
    return parseReplyFile(contents.view(), nowSeconds);
}

}  // namespace tallyfin
