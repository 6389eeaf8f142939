#include "usage/json_document.h"

#include <string>

namespace tallyfin {
namespace {

using nlohmann::json;

// A parse that builds nothing: it only follows the nesting and stops at the first container
// too deep, or at the first syntax error.
class NestingCheck {
public:
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(json::number_integer_t) { return true; }
    bool number_unsigned(json::number_unsigned_t) { return true; }
    bool number_float(json::number_float_t, const json::string_t&) { return true; }
    bool string(json::string_t&) { return true; }
    bool binary(json::binary_t&) { return true; }
    bool key(json::string_t&) { return true; }
    bool start_object(std::size_t) { return enter(); }
    bool end_object() { return leave(); }
    bool start_array(std::size_t) { return enter(); }
    bool end_array() { return leave(); }
    bool parse_error(std::size_t, const std::string&, const json::exception&) { return false; }

private:
    bool enter() { return ++depth_ <= maxJsonNesting; }
    bool leave() {
        --depth_;
        return true;
    }

    std::size_t depth_ = 0;
};

}  // namespace

json parseJsonDocument(std::string_view bytes) {
    // The parser takes a NUL byte for the end of the input, so "{}\0junk" would pass as "{}".
    // JSON text never holds a raw NUL byte, not even inside a string.
    if (bytes.find('\0') != std::string_view::npos) {
        return json(json::value_t::discarded);
    }
    NestingCheck check;
    if (!json::sax_parse(bytes, &check)) {
        return json(json::value_t::discarded);
    }
    return json::parse(bytes, nullptr, false);
}

}  // namespace tallyfin
