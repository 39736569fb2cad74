/*
 * Feeds hand-made byte streams to CStringTable and checks what comes out through its cursor. The
 * helpers below write the binary form a table is read from, and CBytesStream hands those bytes
 * over. The tests cover the key hash, the growth of the bucket array, the replacing of old entries
 * on a second read, repeated keys and an impossible entry count. Cursor order depends on the
 * buckets, so tests with many entries mark numbers as seen and do not expect a sequence.
 */
#include "tlm_lang_manager/string_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "images/i_stream.h"
#include "peru/file_error.h"

using namespace tlm_lang;

namespace {

// A read-only chf stream over bytes in memory.
class CBytesStream : public chf::IStream {
public:
    explicit CBytesStream(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}
    // Counting does nothing because the tests keep the stream on the stack; a release() that
    // deletes would destroy it twice.
    void addRef() override {}
    void release() override {}
    int64_t getPosition() override { return m_position; }
    int64_t getLength() override { return int64_t(m_bytes.size()); }
    void setPosition(int64_t position) override { m_position = position; }
    void write(const void*, int32_t) override { throw std::logic_error("read-only"); }
    void read(void* buffer, int32_t count) override {
        // A read past the end raises before anything is copied or moved, so there are no short
        // reads.
        if (m_position + count > getLength())
            throw std::out_of_range("end of stream");
        std::memcpy(buffer, m_bytes.data() + m_position, size_t(count));
        m_position += count;
    }
    void insertSpace(int64_t) override { throw std::logic_error("read-only"); }
    void removeSpace(int64_t) override { throw std::logic_error("read-only"); }

private:
    std::vector<uint8_t> m_bytes;
    int64_t m_position = 0;
};

// Low byte first: 0x01020304 is written as 04 03 02 01.
void putUInt32(std::vector<uint8_t>& bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(uint8_t(value >> (8 * i)));
}

// The count is in UTF-16 units and includes the closing zero: "text" is written as 5 and then 10
// bytes, "" as 1 and one zero unit. A count of 0 without units is how the tests write a null text.
void putText(std::vector<uint8_t>& bytes, const std::u16string& text) {
    putUInt32(bytes, uint32_t(text.size() + 1));
    for (char16_t unit : text + u'\0') {
        bytes.push_back(uint8_t(unit));
        bytes.push_back(uint8_t(unit >> 8));
    }
}

std::vector<uint8_t> tableOf(int count) {
    std::vector<uint8_t> bytes;
    putUInt32(bytes, uint32_t(count));
    for (int i = 0; i < count; ++i) {
        putUInt32(bytes, uint32_t(i));
        // Letter and number of x's together make each key unique: 0 gives "keyAx", 27 gives
        // "keyBxx".
        putText(bytes, u"key" + std::u16string(1, char16_t(u'A' + i % 26)) + std::u16string(i / 26 + 1, u'x'));
        putText(bytes, u"text");
        putUInt32(bytes, 0);
        putUInt32(bytes, 0);
    }
    return bytes;
}

}  // namespace

TEST(CStringTableTest, KeyHashes) {
    EXPECT_EQ(0, hashResourceKey(nullptr));
    EXPECT_EQ(0, hashResourceKey(u""));
    EXPECT_EQ(65, hashResourceKey(u"A"));
    // After "A" the hash is 65. For "B": (65 << 5) + (65 >> 2) + 66 = 2080 + 16 + 66 = 2162, and
    // 2162 ^ 65 = 2099.
    EXPECT_EQ(2099, hashResourceKey(u"AB"));
    // Long keys wrap around and shift the sign in on the right.
    int32_t h = 0;
    for (char16_t c : std::u16string(40, u'\uFFFF')) {
        // The left shift is unsigned to avoid signed overflow, while h >> 2 stays signed so that a
        // negative hash brings in ones. The sum is formed in 64 bits and then cut to 32.
        int64_t sum = int64_t(uint32_t(h) << 5) + int64_t(h >> 2) + c;
        h = int32_t(uint32_t(h) ^ uint32_t(sum));
    }
    EXPECT_EQ(h, hashResourceKey(std::u16string(40, u'\uFFFF').c_str()));
}

TEST(CStringTableTest, GrowsPastEightyPercent) {
    // 800 entries are exactly 80 percent of 1000 buckets and still fit; one more doubles the
    // array.
    for (auto [count, buckets] : {std::pair{800, 1000u}, std::pair{801, 2000u}}) {
        CStringTable table;
        CBytesStream stream(tableOf(count));
        table.read(&stream);
        EXPECT_EQ(size_t(count), table.getEntryCount());
        EXPECT_EQ(buckets, table.getBucketCount());
        // The entries are numbered 0 to count - 1, so a slot left false is an entry the cursor
        // missed after the growth.
        std::vector<bool> seen(size_t(count), false);
        CStringTable::CCursor cursor(table);
        while (cursor.next())
            seen[cursor.getNumber()] = true;
        EXPECT_EQ(std::vector<bool>(size_t(count), true), seen);
        // A cursor at its end stays there when asked again.
        EXPECT_FALSE(cursor.next());
    }
}

TEST(CStringTableTest, ReadReplacesTheEntriesAndKeepsDuplicates) {
    CStringTable table;
    // 900 entries push the table to 2000 buckets. The second read drops the entries but keeps that
    // size.
    CBytesStream first(tableOf(900));
    table.read(&first);
    std::vector<uint8_t> bytes;
    putUInt32(bytes, 2);
    for (uint32_t number : {7u, 8u}) {
        putUInt32(bytes, number);
        putText(bytes, u"same");
        putText(bytes, u"x");
        // An empty third text and a null fourth one must stay distinguishable after reading.
        putText(bytes, u"");
        putUInt32(bytes, 0);
    }
    CBytesStream second(bytes);
    table.read(&second);
    EXPECT_EQ(2u, table.getEntryCount());
    EXPECT_EQ(2000u, table.getBucketCount());
    CStringTable::CCursor cursor(table);
    ASSERT_TRUE(cursor.next());
    EXPECT_EQ(8u, cursor.getNumber());  // linked last, so first in its chain
    EXPECT_EQ(0u, cursor.getThirdText().getLength());
    EXPECT_FALSE(cursor.getThirdText().isNull());
    EXPECT_TRUE(cursor.getFourthText().isNull());
    ASSERT_TRUE(cursor.next());
    EXPECT_EQ(7u, cursor.getNumber());
    EXPECT_FALSE(cursor.next());
}

TEST(CStringTableTest, HostileCountRaisesBeforeAllocating) {
    std::vector<uint8_t> bytes;
    // The stream ends right after the count, so no entry can follow. The failure must surface as a
    // corrupted file, not as the stream's own out_of_range.
    putUInt32(bytes, 0xFFFFFFFFu);
    CBytesStream stream(bytes);
    CStringTable table;
    EXPECT_THROW(table.read(&stream), peru::CFileCorruptedError);
}
