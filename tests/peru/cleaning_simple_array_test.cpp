#include "peru/cleaning_simple_array.h"

#include <gtest/gtest.h>

#include "peru/object_error.h"
#include "support/counted_object.h"

namespace {

using lumi_test::CCountedObject;
using lumi_test::SLifeCounts;
using peru::P;
using peru::TCleaningSimpleArray;

using CObjects = TCleaningSimpleArray<P<CCountedObject>>;

/// An array holding `n` new objects, each referenced by the array alone.
P<CObjects> makeFilled(SLifeCounts& counts, int n, int32_t step = 10) {
    P<CObjects> array = peru::newObject<CObjects>(step);
    for (int i = 0; i < n; ++i)
        array->add(peru::newObject<CCountedObject>(counts));
    return array;
}

TEST(TCleaningSimpleArrayTest, RemoveReleasesTheArraysReferenceAtOnce) {
    SLifeCounts counts;
    P<CObjects> array = makeFilled(counts, 2);
    P<CCountedObject> last = array->get(1);
    ASSERT_EQ(last->getCount(), 2);

    EXPECT_TRUE(array->remove(last));
    EXPECT_EQ(last->getCount(), 1);
    EXPECT_EQ(array->getCount(), 1);

    EXPECT_FALSE(array->remove(last));
    EXPECT_EQ(array->getCount(), 1);
    EXPECT_EQ(counts.alive(), 2);
}

TEST(TCleaningSimpleArrayTest, RemoveAtKeepsOrderAndReleasesTheRemoved) {
    SLifeCounts counts;
    P<CObjects> array = makeFilled(counts, 3);
    P<CCountedObject> first = array->get(0);
    P<CCountedObject> last = array->get(2);

    array->removeAt(1);

    EXPECT_EQ(counts.alive(), 2);
    ASSERT_EQ(array->getCount(), 2);
    EXPECT_EQ(array->get(0), first);
    EXPECT_EQ(array->get(1), last);
    EXPECT_EQ(last->getCount(), 2);
    EXPECT_THROW(array->removeAt(2), peru::CInvalidArgError);
}

TEST(TCleaningSimpleArrayTest, ShrinkingOperationsReleaseWhatTheyFree) {
    SLifeCounts counts;
    P<CObjects> array = makeFilled(counts, 5);

    array->resize(2);
    EXPECT_EQ(array->getCount(), 2);
    EXPECT_EQ(counts.alive(), 2);

    array->resize(4);  // the slots gained are empty
    EXPECT_EQ(array->getCount(), 4);
    EXPECT_FALSE(array->get(3));
    array->resize(0);
    EXPECT_EQ(counts.alive(), 0);

    array = makeFilled(counts, 3);
    array->clear();
    EXPECT_EQ(array->getCount(), 0);
    EXPECT_EQ(array->getCapacity(), 10);
    EXPECT_EQ(counts.alive(), 0);
    EXPECT_THROW(array->resize(-1), peru::CInvalidArgError);
}

TEST(TCleaningSimpleArrayTest, ResizeGrowsByStepOrToTheNewCount) {
    struct SCase {
        int32_t step;
        int32_t count;
        int32_t capacity;
    };
    const SCase cases[] = {{10, 5, 10}, {10, 10, 10}, {10, 25, 25}, {4, 3, 4}, {4, 9, 9}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        TCleaningSimpleArray<int> array(cases[i].step);
        array.resize(cases[i].count);
        EXPECT_EQ(array.getCapacity(), cases[i].capacity) << "case " << i;
        EXPECT_EQ(array.getCount(), cases[i].count) << "case " << i;
    }
}

TEST(TCleaningSimpleArrayTest, CompactShrinksTheCapacityToTheCount) {
    SLifeCounts counts;
    P<CObjects> array = makeFilled(counts, 3);
    array->compact();
    EXPECT_EQ(array->getCapacity(), 3);
    EXPECT_EQ(counts.alive(), 3);
    array->add(peru::newObject<CCountedObject>(counts));
    EXPECT_EQ(array->getCapacity(), 13);
}

TEST(TCleaningSimpleArrayTest, CleanTailResetsUpToKSpareSlots) {
    // moveItems of the plain array may leave copies above the count.
    SLifeCounts counts;
    P<CObjects> array = makeFilled(counts, 3);
    P<CCountedObject> first = array->get(0);
    array->getArray().moveItems(5, 0, 1);
    ASSERT_EQ(first->getCount(), 3);

    array->cleanTail(2);  // slots 3 and 4
    EXPECT_EQ(first->getCount(), 3);
    array->cleanTail(100);
    EXPECT_EQ(first->getCount(), 2);
    EXPECT_EQ(array->getCount(), 3);
}

}  // namespace
