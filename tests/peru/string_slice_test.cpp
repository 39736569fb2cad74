// Tests of slices: no copy, no terminator, and the lifetime of the source.
#include "peru/string_slice.h"

#include <gtest/gtest.h>

#include "peru/object_error.h"
#include "peru/string.h"
#include "support/string_printer.h"

namespace peru {
namespace {

TEST(CStringSliceTest, RefersToTheSourceBufferWithoutTerminator) {
    String source = String::fromUTF8("abc", -1);
    String whole = source.substring(0, -1);
    EXPECT_EQ(typeid(*whole.get()), typeid(CStringSlice));
    EXPECT_FALSE(whole->isZeroTerminated());
    EXPECT_EQ(whole, source);
    EXPECT_EQ(whole->getData(), source->getData());

    String middle = source.substring(1, 2);
    EXPECT_EQ(middle->getData(), static_cast<const char*>(source->getData()) + 1);
    EXPECT_EQ(middle, String("b"));

    String empty = source.substring(1, 1);
    EXPECT_EQ(empty->getLength(), 0);
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_FALSE(empty->isNull());

    String terminated = middle.getZeroTerminated();
    EXPECT_NE(terminated.get(), middle.get());
    EXPECT_TRUE(terminated->isZeroTerminated());
    EXPECT_EQ(terminated->getEncodingId(), kUTF8EncodingId);
    EXPECT_EQ(terminated, String("b"));
}

TEST(CStringSliceTest, KeepsItsSourceAlive) {
    String slice;
    String sliceOfSlice;
    {
        String source = String::fromUTF8("temporary text", -1);
        slice = source.substring(10, 14);
        sliceOfSlice = source.substring(4, 14).substring(1, 5);
    }
    EXPECT_EQ(slice, String("text"));
    EXPECT_EQ(sliceOfSlice, String("rary"));
}

TEST(CStringSliceTest, RangesOutsideTheStringAreRefused) {
    String text("abcdef");
    const std::pair<int, int> ranges[] = {{-1, 2}, {-3, 2}, {4, 2}, {2, 9}, {7, -1}};
    for (const auto& [from, to] : ranges)
        EXPECT_THROW(text.substring(from, to), CInvalidArgError) << from << ", " << to;
    EXPECT_THROW(text->substring(SStringPosition(1, -4), SStringPosition(2, 2)), CInvalidArgError);
    EXPECT_THROW(text->substring(SStringPosition(1, 1), SStringPosition(2, 99)), CInvalidArgError);
    EXPECT_EQ(text.substring(6, -1)->getLength(), 0);
}

}  // namespace
}  // namespace peru
