// Growth, moves and searches of the simple array.
#include "peru/simple_array.h"

#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "peru/cleaning_simple_array.h"
#include "peru/object_error.h"
#include "support/counted_object.h"

namespace simple_array_test {
namespace {

using peru::P;
using peru::PFrail;
using peru::TSimpleArray;
using peru::testing::CCountedObject;

void fill(TSimpleArray<int>& array, std::initializer_list<int> values) {
    for (int value : values)
        array.add(value);
}

std::vector<int> contents(const TSimpleArray<int>& array) {
    std::vector<int> values;
    for (int32_t i = 0; i < array.getCount(); ++i)
        values.push_back(array.get(i));
    return values;
}

TEST(TSimpleArrayTest, GrowsByItsFixedStep) {
    struct SCase {
        int32_t step;
        int32_t adds;
        int32_t capacity;
    };
    const SCase cases[] = {
        {10, 10, 10}, {10, 11, 20}, {10, 21, 30}, {0, 1, 10}, {-4, 11, 20}, {3, 4, 6}, {1, 3, 3},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        TSimpleArray<int> array(cases[i].step);
        for (int32_t n = 0; n < cases[i].adds; ++n)
            array.add(n);
        EXPECT_EQ(array.getCapacity(), cases[i].capacity) << "case " << i;
        EXPECT_EQ(array.getCount(), cases[i].adds) << "case " << i;
    }
}

TEST(TSimpleArrayTest, SetCapacityBelowCountDropsAndReleasesTheTail) {
    int before = CCountedObject::alive();
    TSimpleArray<P<CCountedObject>> array;
    for (int i = 0; i < 3; ++i)
        array.add(peru::newObject<CCountedObject>());
    P<CCountedObject> first = array.get(0);

    array.setCapacity(1);

    EXPECT_EQ(array.getCount(), 1);
    EXPECT_EQ(array.getCapacity(), 1);
    EXPECT_EQ(CCountedObject::alive(), before + 1);
    EXPECT_EQ(first->count(), 2);
    array.setCapacity(0);
    EXPECT_EQ(first->count(), 1);
}

TEST(TSimpleArrayTest, InsertAndMoveOrInsertTakeMinusOneAsTheEnd) {
    TSimpleArray<int> array;
    fill(array, {1, 2, 3});

    array.insert(-1, 4);
    EXPECT_EQ(contents(array), (std::vector<int>{1, 2, 3, 4}));
    array.moveOrInsert(-1, 2);
    EXPECT_EQ(contents(array), (std::vector<int>{1, 3, 4, 2}));
    array.moveOrInsert(-1, 5);
    EXPECT_EQ(contents(array), (std::vector<int>{1, 3, 4, 2, 5}));
    array.moveOrInsert(0, 4);
    EXPECT_EQ(contents(array), (std::vector<int>{4, 1, 3, 2, 5}));
    array.insert(2, 9);
    EXPECT_EQ(contents(array), (std::vector<int>{4, 1, 9, 3, 2, 5}));
}

TEST(TSimpleArrayTest, TakesValuesFromItsOwnElements) {
    TSimpleArray<int> array(1);
    fill(array, {1, 2, 3});
    array.insert(0, array.get(1));
    array.insertBefore(3, array.get(3));
    array.add(array.get(0));  // grows, freeing the slot the value came from
    EXPECT_EQ(contents(array), (std::vector<int>{2, 1, 2, 3, 3, 2}));
}

TEST(TSimpleArrayTest, MoveToShiftsTheElementsBetween) {
    struct SCase {
        int32_t index;
        int32_t from;
        std::vector<int> expected;
    };
    const SCase cases[] = {
        {0, 3, {4, 1, 2, 3}}, {4, 0, {2, 3, 4, 1}}, {1, 3, {1, 4, 2, 3}},
        {3, 0, {2, 3, 1, 4}}, {2, 2, {1, 2, 3, 4}}, {3, 1, {1, 3, 2, 4}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        TSimpleArray<int> array;
        fill(array, {1, 2, 3, 4});
        array.moveTo(cases[i].index, cases[i].from);
        EXPECT_EQ(contents(array), cases[i].expected) << "case " << i;
    }
}

TEST(TSimpleArrayTest, IndexOfSearchesFromItsStart) {
    TSimpleArray<int> array;
    fill(array, {5, 6, 5, 7});
    struct SCase {
        int value;
        int32_t start;
        int32_t expected;
    };
    const SCase cases[] = {{5, 0, 0},  {5, 1, 2},  {7, 3, 3}, {5, 3, -1},
                           {8, 0, -1}, {7, 4, -1}, {7, 9, -1}};
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(array.indexOf(cases[i].value, cases[i].start), cases[i].expected) << "case " << i;
}

TEST(TSimpleArrayTest, InsertBeforeFallsBackToTheEnd) {
    TSimpleArray<int> array;
    fill(array, {1, 2, 3});
    array.insertBefore(2, 8);
    array.insertBefore(42, 9);
    EXPECT_EQ(contents(array), (std::vector<int>{1, 8, 2, 3, 9}));
}

TEST(TSimpleArrayTest, MoveItemsHandlesOverlapInBothDirections) {
    TSimpleArray<int> down;
    fill(down, {1, 2, 3, 4, 5});
    down.moveItems(0, 1, 4);
    EXPECT_EQ(contents(down), (std::vector<int>{2, 3, 4, 5, 5}));

    TSimpleArray<int> up(2);
    fill(up, {1, 2, 3, 4});
    up.moveItems(1, 0, 3);
    EXPECT_EQ(contents(up), (std::vector<int>{1, 1, 2, 3}));
    // A target beyond the capacity grows it; the count stays.
    up.moveItems(5, 0, 2);
    EXPECT_EQ(up.getCapacity(), 7);
    EXPECT_EQ(up.getCount(), 4);
}

TEST(TSimpleArrayTest, ReferencesCompareByObject) {
    P<CCountedObject> a = peru::newObject<CCountedObject>();
    P<CCountedObject> b = peru::newObject<CCountedObject>();
    TSimpleArray<P<CCountedObject>> strong;
    strong.add(a);
    strong.add(b);
    EXPECT_EQ(strong.indexOf(P<CCountedObject>(b)), 1);

    // The owns flag takes no part in the comparison.
    TSimpleArray<PFrail<CCountedObject>> frail;
    frail.add(PFrail<CCountedObject>(a.get(), true));
    frail.add(PFrail<CCountedObject>(b.get(), false));
    EXPECT_EQ(frail.indexOf(PFrail<CCountedObject>(a.get(), false)), 0);
    EXPECT_EQ(frail.indexOf(PFrail<CCountedObject>(b.get(), true)), 1);
}

TEST(TSimpleArrayTest, MoveToKeepsNoReferenceAboveTheCount) {
    int before = CCountedObject::alive();
    peru::TCleaningSimpleArray<P<CCountedObject>> array;
    for (int i = 0; i < 3; ++i)
        array.add(peru::newObject<CCountedObject>());

    array.moveTo(0, 2);
    while (array.getCount() > 0)
        ASSERT_TRUE(array.remove(array.get(0)));

    EXPECT_EQ(CCountedObject::alive(), before);
}

TEST(TSimpleArrayTest, IndexesOutsideTheArrayRaise) {
    TSimpleArray<int> array;
    fill(array, {1, 2, 3});
    EXPECT_THROW(array.get(3), peru::CInvalidArgError);
    EXPECT_THROW(array.get(-1), peru::CInvalidArgError);
    EXPECT_THROW(array.set(3, 0), peru::CInvalidArgError);
    EXPECT_THROW(array.insert(5, 0), peru::CInvalidArgError);
    EXPECT_THROW(array.insert(-2, 0), peru::CInvalidArgError);
    EXPECT_THROW(array.makeRoom(1, -1), peru::CInvalidArgError);
    EXPECT_THROW(array.moveTo(0, 3), peru::CInvalidArgError);
    EXPECT_THROW(array.moveItems(0, 9, 2), peru::CInvalidArgError);
    EXPECT_THROW(array.indexOf(1, -1), peru::CInvalidArgError);
    EXPECT_THROW(array.setCapacity(-1), peru::CInvalidArgError);
    EXPECT_EQ(contents(array), (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace simple_array_test
