// Tests of the partitioned bucket: keyed and all-partitions forms.
#include "peru/partitioned_bucket.h"

#include <set>

#include <gtest/gtest.h>

#include "peru/object_error.h"

namespace peru {
namespace {

std::set<IBase*> elementsOf(IEnum* elements) {
    std::set<IBase*> result;
    while (elements->hasNext()) {
        P<IBase> element;
        elements->next(element);
        result.insert(element.get());
    }
    return result;
}

class CPartitionedBucketTest : public ::testing::Test {
protected:
    P<CPartitionedBucket> m_bucket = newObject<CPartitionedBucket>();
    P<IBase> m_one = newObject<CObject>();
    P<IBase> m_two = newObject<CObject>();
    P<IBase> m_three = newObject<CObject>();
    const String m_all{SNull()};

    void fill() {
        m_bucket->add(String("a"), m_one.get());
        m_bucket->add(String("a"), m_two.get());
        m_bucket->add(String("b"), m_three.get());
    }
};

TEST_F(CPartitionedBucketTest, CountsAndEnumeratesPerKeyAndOverAll) {
    fill();
    EXPECT_EQ(m_bucket->getCount(String("a")), 2);
    EXPECT_EQ(m_bucket->getCount(m_all), 3);
    EXPECT_EQ(m_bucket->getCount(String("")), 0);
    EXPECT_EQ(elementsOf(m_bucket->createEnum(m_all).get()),
              (std::set<IBase*>{m_one.get(), m_two.get(), m_three.get()}));
    EXPECT_EQ(elementsOf(m_bucket->createEnum(String("b")).get()), std::set<IBase*>{m_three.get()});
    EXPECT_EQ(m_bucket->createConstEnum(m_all)->getCount(), 3);
    EXPECT_FALSE(m_bucket->createEnum(String("never"))->hasNext());
    EXPECT_FALSE(m_bucket->createConstEnum(String("never"))->hasNext());
    EXPECT_TRUE(m_bucket->contains(m_all, m_three.get()));
    EXPECT_FALSE(m_bucket->contains(String("a"), m_three.get()));
}

TEST_F(CPartitionedBucketTest, ClearsAndRemovesPerKeyAndOverAll) {
    fill();
    m_bucket->clear(String("a"));
    EXPECT_EQ(m_bucket->getCount(m_all), 1);
    EXPECT_FALSE(m_bucket->isEmpty(m_all));
    EXPECT_TRUE(m_bucket->isEmpty(String("a")));

    EXPECT_FALSE(m_bucket->remove(String("a"), m_three.get()));
    EXPECT_TRUE(m_bucket->remove(m_all, m_three.get()));
    EXPECT_TRUE(m_bucket->isEmpty(m_all));

    fill();
    m_bucket->clearAll(m_all);
    EXPECT_EQ(m_bucket->getCount(m_all), 0);
}

TEST_F(CPartitionedBucketTest, NullKeyCannotAdd) {
    EXPECT_THROW(m_bucket->add(m_all, m_one.get()), CInvalidArgError);
    EXPECT_TRUE(m_bucket->isEmpty(m_all));
}

}  // namespace
}  // namespace peru
