#include "peru/simple_hash_table.h"

#include <gtest/gtest.h>

#include "peru/p.h"
#include "support/counted_object.h"
#include "support/string_printer.h"

namespace peru {
namespace simple_hash_table_test {
namespace {

using CCounted = peru::testing::CCountedObject;

using CIntTable = TSimpleHashTable<int32_t, int32_t>;

TEST(TSimpleHashTableTest, GrowsTenTwentyFortyAtLoadPointEight) {
    struct SCase {
        int32_t entries;
        int32_t buckets;
    };
    const SCase cases[] = {{1, 10}, {7, 10}, {8, 20}, {15, 20}, {16, 40}, {31, 40}, {32, 80}};
    for (const SCase& c : cases) {
        CIntTable table;
        for (int32_t key = 0; key < c.entries; ++key)
            table.insert(key * 7919, key);
        EXPECT_EQ(table.getBucketCount(), c.buckets) << c.entries << " entries";
        EXPECT_EQ(table.getEntryCount(), c.entries);
        for (int32_t key = 0; key < c.entries; ++key) {
            int32_t value = -1;
            EXPECT_TRUE(table.lookup(key * 7919, value)) << key;
            EXPECT_EQ(value, key);
        }
    }

    // Only a new key can make the table grow.
    CIntTable table;
    for (int32_t key = 0; key < 7; ++key)
        table.insert(key, key);
    table.insert(3, 33);
    EXPECT_EQ(table.getBucketCount(), 10);
    EXPECT_EQ(table.getEntryCount(), 7);
    EXPECT_EQ(table.find(3)->value, 33);
}

TEST(TSimpleHashTableTest, TableWithoutBucketsFindsNothing) {
    CIntTable table;
    uint32_t hash = 0;
    EXPECT_EQ(table.find(-1, &hash), nullptr);
    EXPECT_EQ(hash, 0xFFFFFFFFu);
    int32_t value = 5;
    EXPECT_FALSE(table.lookup(4, value));
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(table.remove(4));
    EXPECT_EQ(table.getBuckets(), nullptr);
    EXPECT_EQ(table.getBucketCount(), 0);
}

TEST(TSimpleHashTableTest, StringKeysMatchByExactTextInAnyEncoding) {
    TSimpleHashTable<String, int32_t> table;
    table.insert(String("Width"), 1);
    table.insert(String("width"), 2);
    table.insert(String::fromUTF16(u"Width", -1), 3);
    EXPECT_EQ(table.getEntryCount(), 2);
    int32_t value = 0;
    EXPECT_TRUE(table.lookup(String::fromUTF8("Width", -1), value));
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(table.lookup(String("width"), value));
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(table.lookup(String("WIDTH"), value));
    EXPECT_TRUE(table.remove(String::fromUTF16(u"width", -1)));
    EXPECT_FALSE(table.remove(String("width")));
}

TEST(TSimpleHashTableTest, RemovingAnyLinkOfAChainKeepsTheOthers) {
    // 3, 13, 23 and 33 share bucket 3 of 10; the chain runs newest first.
    const int32_t keys[] = {3, 13, 23, 33};
    for (int32_t removed : keys) {
        CIntTable table;
        for (int32_t key : keys)
            table.insert(key, key * 10);
        ASSERT_EQ(table.getBucketCount(), 10);
        EXPECT_EQ(table.getBuckets()[3]->key, 33);

        EXPECT_TRUE(table.remove(removed)) << removed;
        EXPECT_FALSE(table.remove(removed)) << removed;
        EXPECT_EQ(table.getEntryCount(), 3);
        for (int32_t key : keys) {
            if (key == removed)
                continue;
            const CIntTable::SEntry* entry = table.find(key);
            ASSERT_NE(entry, nullptr) << key << " after removing " << removed;
            EXPECT_EQ(entry->value, key * 10);
        }
    }
}

TEST(TSimpleHashTableTest, ValuesAreReleasedOnReplaceRemoveAndClear) {
    const int before = CCounted::alive();
    TSimpleHashTable<int32_t, P<CCounted>> table;
    for (int32_t key = 0; key < 9; ++key)
        table.insert(key, newObject<CCounted>());
    EXPECT_EQ(CCounted::alive() - before, 9);
    table.insert(4, newObject<CCounted>());
    EXPECT_EQ(CCounted::alive() - before, 9);
    table.remove(5);
    EXPECT_EQ(CCounted::alive() - before, 8);

    table.clear();
    EXPECT_EQ(CCounted::alive() - before, 0);
    EXPECT_EQ(table.getBucketCount(), 0);
    EXPECT_EQ(table.getEntryCount(), 0);
    table.insert(1, nullptr);
    EXPECT_EQ(table.getBucketCount(), 10);
}

}  // namespace
}  // namespace simple_hash_table_test
}  // namespace peru
