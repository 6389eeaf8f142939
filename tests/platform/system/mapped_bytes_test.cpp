/*
 * Tests MappedBytes, a buffer of fixed capacity: room() is the unwritten tail, grow() commits
 * bytes that were copied into it, and view() shows what is committed. Moving from it or releasing
 * it leaves nothing behind.
 */
#include "platform/system/mapped_bytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>
#include <utility>

namespace tallyfin {
namespace {

// The assert only returns from this helper; the test carries on.
void write(MappedBytes& bytes, std::string_view text) {
    ASSERT_GE(bytes.room().size(), text.size());
    std::memcpy(bytes.room().data(), text.data(), text.size());
    // Grows by exactly the number of bytes copied, so the view ends at the last byte written.
    bytes.grow(text.size());
}

TEST(MappedBytesTest, KeepsWhatIsWrittenUpToItsCapacity) {
    MappedBytes bytes(8);
    EXPECT_EQ(bytes.room().size(), 8U);

    write(bytes, "tally");
    write(bytes, "fin");

    EXPECT_EQ(bytes.view(), "tallyfin");
    EXPECT_TRUE(bytes.room().empty());
    // Growing past capacity adds nothing: the view stays at its 8 bytes.
    bytes.grow(1);
    EXPECT_EQ(bytes.view(), "tallyfin");
}

TEST(MappedBytesTest, ReleasedOrMovedFromHoldsNothing) {
    MappedBytes bytes(4096);
    write(bytes, "report");

    MappedBytes moved = std::move(bytes);
    EXPECT_EQ(moved.view(), "report");
    // The moved-from buffer has no size and no room left.
    EXPECT_EQ(bytes.size(), 0U);
    EXPECT_TRUE(bytes.room().empty());

    MappedBytes assigned(16);
    // Move assignment gives up the 16-byte buffer and takes over the moved one with its contents.
    assigned = std::move(moved);
    EXPECT_EQ(assigned.view(), "report");

    assigned.release();
    EXPECT_EQ(assigned.size(), 0U);
    EXPECT_TRUE(assigned.room().empty());
    EXPECT_TRUE(MappedBytes().room().empty());
}

}  // namespace
}  // namespace tallyfin
