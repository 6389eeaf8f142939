/*
 * Tests parseJsonDocument, which parses a whole JSON text but keeps only the members along the
 * dotted chains it is given. It rejects the whole text if any part, kept or dropped, is malformed.
 */
#include "usage/json_document.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tallyfin {
namespace {

using nlohmann::json;

// Chains split at dots: "a.b.c" reaches c inside b inside a. So a top-level key spelled "e.x" is
// not on the chain "e".
constexpr std::array<std::string_view, 3> kReadMembers = {"a.b.c", "a.d", "e"};

struct PruningCase {
    const char* name;
    std::string document;
    json built;
};

TEST(JsonDocumentTest, BuildsOnlyTheMembersOnTheChainsRead) {
    // Where a chain runs into an array, or a container ends a chain, the value keeps its type but
    // is emptied. A scalar met on the way stays as it is. A repeated key keeps only its last
    // value, and pruning applies to that value.
    const std::vector<PruningCase> cases = {
        {"members on the chains", R"({"a": {"b": {"c": 1}, "d": "x"}, "e": true})",
         json::parse(R"({"a": {"b": {"c": 1}, "d": "x"}, "e": true})")},
        {"members off the chains dropped",
         R"({"z": [1, {"c": 2}], "a": {"q": {}, "b": {"c": null, "k": 3}}, "e.x": 4})",
         json::parse(R"({"a": {"b": {"c": null}}})")},
        {"a container where a chain ends stays, empty",
         R"({"a": {"d": [1, 2, [3]], "b": {"c": {"deep": {"deeper": 1}}}}, "e": {"f": 1}})",
         json::parse(R"({"a": {"d": [], "b": {"c": {}}}, "e": {}})")},
        {"an array on the way keeps its type, not its elements", R"({"a": [{"b": {"c": 1}}]})",
         json::parse(R"({"a": []})")},
        {"a scalar on the way is kept", R"({"a": 5})", json::parse(R"({"a": 5})")},
        {"the last of a repeated key wins",
         R"({"e": 1, "a": {"d": "x", "d": []}, "e": "two", "a": {"d": "y"}})",
         json::parse(R"({"a": {"d": "y"}, "e": "two"})")},
        {"a later value off the chains changes nothing", R"({"e": 1, "z": [], "z": {}})",
         json::parse(R"({"e": 1})")},
        {"a top-level array keeps its type only", R"([{"e": 1}, 2])", json::array()},
        {"a top-level scalar is kept", "7", json(7)},
    };
    for (const PruningCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(parseJsonDocument(row.document, kReadMembers), row.built);
    }
}

TEST(JsonDocumentTest, ChecksWhatItDropsAsStrictlyAsWhatItKeeps) {
    // Each text is malformed only in a dropped member: a trailing comma, a missing colon, a bad
    // escape, a number beyond double range, a truncated literal, or a byte that isn't valid UTF-8.
    // Each must still come back discarded.
    for (const std::string_view document : {
             R"({"z": [1, 2,]})",
             R"({"z": {"k" 1}})",
             R"({"z": "\x"})",
             R"({"z": 1e400})",
             R"({"z": tru})",
             "{\"z\": \"\xff\"}",
         }) {
        SCOPED_TRACE(document);
        EXPECT_TRUE(parseJsonDocument(document, kReadMembers).is_discarded());
    }
}

}  // namespace
}  // namespace tallyfin
