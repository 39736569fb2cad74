// Counting rules of the strong and frail references.
#include "peru/p.h"

#include <utility>

#include <gtest/gtest.h>

#include "peru/p_frail.h"
#include "support/counted_object.h"

namespace peru {
namespace p_test {
namespace {

using testing::CCountedObject;

TEST(PTest, AttachAdoptsCopyCountsAndDestructionReleases) {
    int destroyed = CCountedObject::destroyed();
    {
        P<CCountedObject> owner;
        owner.attach(new CCountedObject());
        EXPECT_EQ(1, owner->count());
        {
            P<CCountedObject> copy(owner);
            EXPECT_EQ(2, owner->count());
        }
        EXPECT_EQ(1, owner->count());
    }
    EXPECT_EQ(destroyed + 1, CCountedObject::destroyed());
}

TEST(PTest, SelfAssignmentKeepsObjectAndCount) {
    P<CCountedObject> object = newObject<CCountedObject>();
    P<CCountedObject>& alias = object;
    object = alias;
    object = object.get();
    ASSERT_TRUE(object);
    EXPECT_EQ(1, object->count());
}

TEST(PTest, MoveTransfersWithoutCounting) {
    P<CCountedObject> source = newObject<CCountedObject>();
    CCountedObject* raw = source.get();
    P<CObject> target(std::move(source));
    EXPECT_FALSE(source);
    EXPECT_EQ(raw, target.get());
    EXPECT_EQ(1, raw->count());

    P<CObject> other = newObject<CCountedObject>();
    int destroyed = CCountedObject::destroyed();
    other = std::move(target);
    EXPECT_EQ(destroyed + 1, CCountedObject::destroyed());
    EXPECT_EQ(1, raw->count());
}

TEST(PTest, ConstPointerCounts) {
    P<CCountedObject> object = newObject<CCountedObject>();
    {
        PC<CCountedObject> constant = object;
        EXPECT_EQ(2, object->count());
    }
    EXPECT_EQ(1, object->count());
}

TEST(PFrailTest, OwningReferenceKeepsAliveNonOwningDoesNot) {
    P<CCountedObject> object = newObject<CCountedObject>();
    PFrail<CCountedObject> owning(object.get(), true);
    PFrail<CCountedObject> frail(object.get(), false);
    EXPECT_EQ(2, object->count());

    PFrail<CCountedObject> copyOfFrail = frail;
    PFrail<CCountedObject> copyOfOwning = owning;
    EXPECT_EQ(3, object->count());
    EXPECT_FALSE(copyOfFrail.owns());

    copyOfOwning = frail;  // drops the owned count, takes none
    EXPECT_EQ(2, object->count());
    owning.reset();
    EXPECT_EQ(1, object->count());
    EXPECT_TRUE(owning.owns());
    EXPECT_FALSE(owning);
}

TEST(PFrailTest, DefaultIsNullAndOwning) {
    PFrail<CCountedObject> empty;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty.owns());
}

}  // namespace
}  // namespace p_test
}  // namespace peru
