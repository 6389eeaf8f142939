#include "usage/access_token.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>

#include "usage/secret_wipe.h"

namespace tallyfin {
namespace {

template <typename T>
concept Printable = requires(std::ostream& stream, const T& value) {
    stream << value;
};

static_assert(!Printable<AccessToken>);
static_assert(!std::is_convertible_v<AccessToken, std::string>);
static_assert(!std::is_convertible_v<std::string, AccessToken>);

// Both a token held inside the string object and one held on the heap.
const std::string kTokens[] = {"short", std::string(300, 'k')};

TEST(AccessTokenTest, CopiesAndMovesCarryTheToken) {
    for (const std::string& value : kTokens) {
        SCOPED_TRACE(value.size());
        const AccessToken original{value};

        AccessToken copied{original};
        EXPECT_EQ(copied.reveal(), value);

        AccessToken assigned{"other"};
        assigned = original;
        EXPECT_EQ(assigned.reveal(), value);

        AccessToken moved{std::move(copied)};
        EXPECT_EQ(moved.reveal(), value);
        EXPECT_TRUE(copied.reveal().empty());

        AccessToken moveAssigned{std::string(200, 'o')};
        moveAssigned = std::move(moved);
        EXPECT_EQ(moveAssigned.reveal(), value);
        EXPECT_TRUE(moved.reveal().empty());

        EXPECT_EQ(original.reveal(), value);
    }
}

TEST(SecretWipeTest, ZeroesTheWholeBufferInPlace) {
    for (const std::string& value : kTokens) {
        SCOPED_TRACE(value.size());
        std::string secret = value;
        secret.resize(secret.size() / 2);
        const char* buffer = secret.data();
        const std::size_t capacity = secret.capacity();

        wipeSecret(secret);

        EXPECT_TRUE(secret.empty());
        ASSERT_EQ(secret.data(), buffer);
        EXPECT_TRUE(std::all_of(buffer, buffer + capacity, [](char byte) { return byte == 0; }));
    }
}

}  // namespace
}  // namespace tallyfin
