#include "usage/json_document.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace tallyfin {
namespace {

using nlohmann::json;

// How far the members a decoder reads run from one place in the document.
enum class Reach { none, endsHere, runsOn };

// Where `keys`, a chain of keys from the top, stands against the dotted chains in `readMembers`.
Reach reachOf(std::span<const std::string_view> readMembers, const std::vector<std::string>& keys) {
    Reach reach = Reach::none;
    for (std::string_view rest : readMembers) {
        bool onTheChain = true;
        for (const std::string& key : keys) {
            const auto dot = rest.find('.');
            if (rest.empty() || rest.substr(0, dot) != key) {
                onTheChain = false;
                break;
            }
            rest = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
        }
        if (onTheChain) {
            reach = std::max(reach, rest.empty() ? Reach::endsHere : Reach::runsOn);
        }
    }
    return reach;
}

// Builds the document from the parser's events, keeping only what lies on the chains read.
class ReadMembersBuilder {
public:
    explicit ReadMembersBuilder(std::span<const std::string_view> readMembers)
        : readMembers_(readMembers) {}

    bool null() { return place(json(nullptr)); }
    bool boolean(bool value) { return place(json(value)); }
    bool number_integer(json::number_integer_t value) { return place(json(value)); }
    bool number_unsigned(json::number_unsigned_t value) { return place(json(value)); }
    bool number_float(json::number_float_t value, const json::string_t&) {
        return place(json(value));
    }
    bool string(json::string_t& value) { return place(json(std::move(value))); }
    // JSON text never yields binary values.
    bool binary(json::binary_t&) { return false; }
    bool key(json::string_t& key) {
        key_ = std::move(key);
        return true;
    }
    bool start_object(std::size_t) { return open(json::value_t::object); }
    bool start_array(std::size_t) { return open(json::value_t::array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const json::exception&) { return false; }

    json take() { return std::move(root_); }

private:
    // An open container: where it was built (nullptr when its members are dropped) and whether
    // its key stands on keys_.
    struct Frame {
        json* built;
        bool keyed;
    };

    // Where the value that comes next belongs, or nullptr when it is dropped; keys_ then ends
    // with its key if it is a member on a chain.
    json* slotForNext(Reach& reach) {
        if (frames_.empty()) {
            reach = Reach::runsOn;
            return &root_;
        }
        json* parent = frames_.back().built;
        if (parent == nullptr || !parent->is_object()) {
            reach = Reach::none;
            return nullptr;
        }
        keys_.push_back(key_);
        reach = reachOf(readMembers_, keys_);
        if (reach == Reach::none) {
            keys_.pop_back();
            return nullptr;
        }
        return &(*parent)[key_];
    }

    bool place(json value) {
        Reach reach = Reach::none;
        if (json* slot = slotForNext(reach)) {
            *slot = std::move(value);
            if (!frames_.empty()) {
                keys_.pop_back();
            }
        }
        return true;
    }

    bool open(json::value_t type) {
        if (++depth_ > maxJsonNesting) {
            return false;
        }
        Reach reach = Reach::none;
        json* slot = slotForNext(reach);
        const bool keyed = slot != nullptr && !frames_.empty();
        if (slot != nullptr) {
            *slot = json(type);
        }
        frames_.push_back({reach == Reach::runsOn ? slot : nullptr, keyed});
        return true;
    }

    bool close() {
        --depth_;
        if (frames_.back().keyed) {
            keys_.pop_back();
        }
        frames_.pop_back();
        return true;
    }

    std::span<const std::string_view> readMembers_;
    json root_;
    std::vector<Frame> frames_;
    std::vector<std::string> keys_;
    std::string key_;
    std::size_t depth_ = 0;
};

}  // namespace

json parseJsonDocument(std::string_view bytes, std::span<const std::string_view> readMembers) {
    // The parser takes a NUL byte for the end of the input, so "{}\0junk" would pass as "{}".
    // JSON text never holds a raw NUL byte, not even inside a string.
    if (bytes.find('\0') != std::string_view::npos) {
        return json(json::value_t::discarded);
    }
    ReadMembersBuilder builder(readMembers);
    if (!json::sax_parse(bytes, &builder)) {
        return json(json::value_t::discarded);
    }
    return builder.take();
}

}  // namespace tallyfin
