// Removal and shrinking of the cleaning array: freed slots release at once.
#include "peru/cleaning_simple_array.h"

#include <gtest/gtest.h>

#include "peru/object_error.h"
#include "support/counted_object.h"

namespace {

using peru::P;
using peru::TCleaningSimpleArray;
using peru::testing::CCountedObject;

using CObjects = TCleaningSimpleArray<P<CCountedObject>>;

/// An array holding `n` new objects, each referenced by the array alone.
P<CObjects> makeFilled(int n) {
    // 10 is the growth step, so the first slots come as a block of ten.
    P<CObjects> array = peru::newObject<CObjects>(10);
    for (int i = 0; i < n; ++i)
        array->add(peru::newObject<CCountedObject>());
    return array;
}

class TCleaningSimpleArrayTest : public ::testing::Test {
protected:
    /// Objects alive beyond those alive when the test began.
    int added() const { return CCountedObject::alive() - m_before; }

private:
    // Set when the fixture is built, before the test body runs, so objects left over from
    // elsewhere do not disturb the counts.
    int m_before = CCountedObject::alive();
};

TEST_F(TCleaningSimpleArrayTest, RemoveReleasesTheArraysReferenceAtOnce) {
    P<CObjects> array = makeFilled(2);
    P<CCountedObject> last = array->get(1);
    // One reference belongs to the array and one to the local variable.
    ASSERT_EQ(last->count(), 2);

    EXPECT_TRUE(array->remove(last));
    EXPECT_EQ(last->count(), 1);
    EXPECT_EQ(array->getCount(), 1);

    // A second removal finds nothing and changes nothing. Both objects still live: one in the
    // array, the other through the local variable.
    EXPECT_FALSE(array->remove(last));
    EXPECT_EQ(array->getCount(), 1);
    EXPECT_EQ(added(), 2);
}

TEST_F(TCleaningSimpleArrayTest, RemoveAtKeepsOrderAndReleasesTheRemoved) {
    P<CObjects> array = makeFilled(3);
    P<CCountedObject> first = array->get(0);
    P<CCountedObject> last = array->get(2);

    // No local variable refers to the middle object, so it must die here, taking the number alive
    // from 3 to 2.
    array->removeAt(1);

    EXPECT_EQ(added(), 2);
    ASSERT_EQ(array->getCount(), 2);
    EXPECT_EQ(array->get(0), first);
    EXPECT_EQ(array->get(1), last);
    EXPECT_EQ(last->count(), 2);
    // Two elements are left, so 2 is the first index out of range.
    EXPECT_THROW(array->removeAt(2), peru::CInvalidArgError);
}

TEST_F(TCleaningSimpleArrayTest, ShrinkingOperationsReleaseWhatTheyFree) {
    P<CObjects> array = makeFilled(5);

    array->resize(2);
    EXPECT_EQ(array->getCount(), 2);
    EXPECT_EQ(added(), 2);

    array->resize(4);  // the slots gained are empty
    EXPECT_EQ(array->getCount(), 4);
    EXPECT_FALSE(array->get(3));
    array->resize(0);
    EXPECT_EQ(added(), 0);

    // Assigning a new array drops the old one. The new one shows that clear releases the objects
    // but keeps the capacity.
    array = makeFilled(3);
    array->clear();
    EXPECT_EQ(array->getCount(), 0);
    EXPECT_EQ(array->getCapacity(), 10);
    EXPECT_EQ(added(), 0);
    EXPECT_THROW(array->resize(-1), peru::CInvalidArgError);
}

TEST_F(TCleaningSimpleArrayTest, ResizeGrowsByStepOrToTheNewCount) {
    struct SCase {
        int32_t step;
        int32_t count;
        int32_t capacity;
    };
    // Growing from empty gives the larger of step and count: 5 with step 10 makes 10, while 25
    // makes exactly 25, not a multiple of the step.
    const SCase cases[] = {{10, 5, 10}, {10, 10, 10}, {10, 25, 25}, {4, 3, 4}, {4, 9, 9}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        TCleaningSimpleArray<int> array(cases[i].step);
        array.resize(cases[i].count);
        EXPECT_EQ(array.getCapacity(), cases[i].capacity) << "case " << i;
        EXPECT_EQ(array.getCount(), cases[i].count) << "case " << i;
    }
}

TEST_F(TCleaningSimpleArrayTest, CompactShrinksTheCapacityToTheCount) {
    P<CObjects> array = makeFilled(3);
    array->compact();
    EXPECT_EQ(array->getCapacity(), 3);
    EXPECT_EQ(added(), 3);
    array->add(peru::newObject<CCountedObject>());
    // The full array grows by its step of 10, from 3 to 13.
    EXPECT_EQ(array->getCapacity(), 13);
}

TEST_F(TCleaningSimpleArrayTest, CleanTailResetsUpToKSpareSlots) {
    // moveItems of the plain array may leave copies above the count.
    P<CObjects> array = makeFilled(3);
    P<CCountedObject> first = array->get(0);
    array->getArray().moveItems(5, 0, 1);
    // The third reference is the copy in slot 5, which lies above the count of 3.
    ASSERT_EQ(first->count(), 3);

    // Two slots from the count upward do not reach slot 5, so the copy survives until the next
    // call.
    array->cleanTail(2);  // slots 3 and 4
    EXPECT_EQ(first->count(), 3);
    // Only 7 spare slots exist, so a larger number must simply clean them all.
    array->cleanTail(100);
    EXPECT_EQ(first->count(), 2);
    EXPECT_EQ(array->getCount(), 3);
}

}  // namespace
