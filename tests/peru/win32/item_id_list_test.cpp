// Tests of item ID lists: building, splitting and trimming, and refused
// raw lists.
#include "peru/win32/item_id_list.h"

#include <gtest/gtest.h>

#include "peru/object_error.h"

namespace peru::win32 {
namespace {

// Builds lists item by item, splits and trims them, and reads raw bytes whose lengths may be
// wrong.
TEST(CItemIDListTest, SplitsAndTrimsItsLastItem) {
    CItemIDList list;
    EXPECT_TRUE(list.isNull());
    EXPECT_FALSE(list.removeLast());
    list.appendItem({1});
    list.appendItem({2, 3});
    CItemIDList copy(list);
    P<CItemIDList> parent, last;
    ASSERT_TRUE(list.split(parent, last));
    EXPECT_EQ(1, parent->getItemCount());
    EXPECT_EQ((CItemIDList::Bytes{1}), parent->getItemData(0));
    EXPECT_EQ((CItemIDList::Bytes{2, 3}), last->getItemData(0));
    parent->append(*last);
    // Joining the parts must restore the exact bytes copied before the split.
    EXPECT_EQ(copy.getRaw(), parent->getRaw());
    // Two removals succeed because split left the list itself unchanged.
    EXPECT_TRUE(list.removeLast());
    EXPECT_TRUE(list.removeLast());
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(list.split(parent, last));
}

TEST(CItemIDListTest, RefusesRawListsThatRunPastTheirEnd) {
    // An item starts with a two-byte length, low byte first, that counts itself: 3 covers the
    // length and the 7. A zero length ends the list.
    const uint8_t good[] = {3, 0, 7, 0, 0};
    EXPECT_EQ(1, CItemIDList(good, sizeof good).getItemCount());
    const uint8_t noTerminator[] = {3, 0, 7};
    const uint8_t tooLong[] = {9, 0, 7, 0, 0};
    // Length 1 is less than its own two bytes.
    const uint8_t tooShort[] = {1, 0, 0, 0};
    EXPECT_THROW(CItemIDList(noTerminator, sizeof noTerminator), CInvalidArgError);
    EXPECT_THROW(CItemIDList(tooLong, sizeof tooLong), CInvalidArgError);
    EXPECT_THROW(CItemIDList(tooShort, sizeof tooShort), CInvalidArgError);
    // The 16-bit length ends at 65535.
    EXPECT_THROW(CItemIDList().appendItem(CItemIDList::Bytes(70000)), CInvalidArgError);
}

}  // namespace
}  // namespace peru::win32
