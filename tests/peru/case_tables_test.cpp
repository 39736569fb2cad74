// Tests of the case tables: the generated process-wide maps and the expansion
// of packed input, including damaged input.
#include "peru/case_tables.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace peru {
namespace {

TEST(CCaseTablesTest, ProcessTablesHaveTheGeneratedShape) {
    const CCaseTables& tables = CCaseTables::get();
    ASSERT_EQ(tables.getLimit(), 0x2FA1E);
    ASSERT_EQ(tables.getPageSlotCount(), 382);
    EXPECT_EQ(tables.getPageCount(), 17);

    std::set<const int16_t*> used;
    int zeroLowerSlots = 0;
    for (int32_t slot = 0; slot < tables.getPageSlotCount(); ++slot) {
        used.insert(tables.getLowerPage(slot));
        used.insert(tables.getUpperPage(slot));
        const int16_t* page = tables.getLowerPage(slot);
        bool zero = true;
        for (int32_t i = 0; i < CCaseTables::kPageSize; ++i)
            zero = zero && page[i] == 0;
        zeroLowerSlots += zero;
    }
    // Every stored page is used, so the pages are the distinct ones.
    EXPECT_EQ(used.size(), 17u);
    // Lowercase mappings of Unicode 4.0 sit in eight slots: 0x0000, 0x0200,
    // 0x0400, 0x1E00, 0x2000, 0x2400, 0xFE00 and 0x10400.
    EXPECT_EQ(zeroLowerSlots, 382 - 8);
}

TEST(CCaseTablesTest, MapsSimpleCasesOfUnicode4) {
    struct SCase {
        int32_t c, lower, upper;
    };
    const SCase cases[] = {
        {0x0041, 0x0061, 0x0041},       {0x0061, 0x0061, 0x0041},
        {0x0030, 0x0030, 0x0030},       {0x00C0, 0x00E0, 0x00C0},
        {0x00E0, 0x00E0, 0x00C0},       {0x00DF, 0x00DF, 0x00DF},
        {0x00B5, 0x00B5, 0x039C},       {0x0130, 0x0069, 0x0130},
        {0x0131, 0x0131, 0x0049},       {0x01C5, 0x01C6, 0x01C4},
        {0x03C2, 0x03C2, 0x03A3},       {0x2126, 0x03C9, 0x2126},
        {0xFF21, 0xFF41, 0xFF21},       {0x10400, 0x10428, 0x10400},
        {0x10428, 0x10428, 0x10400},
        // Letters or targets that came after 4.0 keep their code point:
        // U+023A (5.0), U+1E9E (5.1, would lowercase to U+00DF), U+10A0
        // (its lowercase U+2D00 came with 4.1), U+13A0 (lowercase in 8.0).
        {0x023A, 0x023A, 0x023A},       {0x1E9E, 0x1E9E, 0x1E9E},
        {0x10A0, 0x10A0, 0x10A0},       {0x13A0, 0x13A0, 0x13A0},
        // The last code point inside the tables and those outside.
        {0x2FA1D, 0x2FA1D, 0x2FA1D},    {0x2FA1E, 0x2FA1E, 0x2FA1E},
        {0x110000, 0x110000, 0x110000}, {INT32_MAX, INT32_MAX, INT32_MAX},
        {-1, -1, -1},                   {INT32_MIN, INT32_MIN, INT32_MIN},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.c);
        EXPECT_EQ(toLowerCaseChar(test.c), test.lower);
        EXPECT_EQ(toUpperCaseChar(test.c), test.upper);
    }
}

// "81 BF 00 00" -> bytes.
std::vector<uint8_t> bytes(const std::string& hex) {
    std::istringstream in(hex);
    std::vector<uint8_t> out;
    unsigned value;
    while (in >> std::hex >> value)
        out.push_back(static_cast<uint8_t>(value));
    return out;
}

// Packed input built by hand: 1024 code points in two slots, three pages.
// Page 0 is all zeros; page 1 lowercases A-Z (+32); page 2 uppercases a-z (-32).
struct SPackedFixture {
    int32_t limit = 1024;
    int32_t pageCount = 3;
    std::vector<uint8_t> lower = bytes("01 00");  // literals
    std::vector<uint8_t> upper = bytes("02 00");
    std::vector<uint8_t> store = bytes(
        "81 BF 00 00 "                           // 512 zeros
        "80 00 00 00  D9 00 20  81 64 00 00 "    // 65 zeros, 26 x +32, 421 zeros
        "80 20 00 00  D9 7F E0  81 44 00 00");   // 97 zeros, 26 x -32, 389 zeros

    SPackedCaseTables packed() const {
        return {limit,        lower.data(), lower.size(), upper.data(),
                upper.size(), store.data(), store.size(), pageCount};
    }
};

TEST(CCaseTablesTest, BuildsFromPackedRuns) {
    const SPackedFixture fixture;
    CCaseTables tables;
    ASSERT_TRUE(tables.build(fixture.packed()));
    EXPECT_EQ(tables.getLimit(), 1024);
    EXPECT_EQ(tables.getPageCount(), 3);
    EXPECT_EQ(tables.toLower('A'), 'a');
    EXPECT_EQ(tables.toLower('Z'), 'z');
    EXPECT_EQ(tables.toLower('@'), '@');
    EXPECT_EQ(tables.toLower('a'), 'a');
    EXPECT_EQ(tables.toUpper('a'), 'A');
    EXPECT_EQ(tables.toUpper('z'), 'Z');
    EXPECT_EQ(tables.toUpper('{'), '{');
    EXPECT_EQ(tables.toLower(512 + 'A'), 512 + 'A');  // second slot: zero page
    EXPECT_EQ(tables.toLower(1024), 1024);
    EXPECT_EQ(tables.toLower(-'A'), -'A');
}

TEST(CCaseTablesTest, ExpandsEachRunFormOfTheStore) {
    // One page of deltas; each row packs its head differently, and the rest
    // of the page is padded with zeros.
    struct SCase {
        const char* head;
        int32_t headLength;
        std::vector<int16_t> expected;  // the first deltas of the page
    };
    const SCase cases[] = {
        {"C1 00 41", 2, {0x41, 0x41, 0}},         // short run of two
        {"00 41 00 41", 2, {0x41, 0x41, 0}},      // two literals
        {"80 00 00 41", 65, {0x41, 0x41, 0x41}},  // long run of 65
        {"7F FF", 1, {-1, 0}},                    // 15-bit -1
        {"C0 BF FF", 1, {0x3FFF, 0}},             // bit 15 is replaced by bit 14
        {"C0 C0 00", 1, {-0x4000, 0}},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.head);
        std::vector<uint8_t> store = bytes(test.head);
        const int32_t rest = CCaseTables::kPageSize - test.headLength;  // 65 or more
        store.push_back(static_cast<uint8_t>(0x80 | (rest - 65) >> 8));
        store.push_back(static_cast<uint8_t>((rest - 65) & 0xFF));
        store.insert(store.end(), {0, 0});
        const uint8_t index[] = {0};
        CCaseTables tables;
        ASSERT_TRUE(tables.build({512, index, 1, index, 1, store.data(), store.size(), 1}));
        for (size_t i = 0; i < test.expected.size(); ++i)
            EXPECT_EQ(tables.getLowerPage(0)[i], test.expected[i]) << "delta " << i;
        EXPECT_EQ(tables.getLowerPage(0)[test.headLength], 0);
    }
}

TEST(CCaseTablesTest, DamagedInputLeavesTablesEmpty) {
    struct SCase {
        const char* name;
        std::function<void(SPackedFixture&)> damage;
    };
    const SCase cases[] = {
        {"store one value short", [](SPackedFixture& f) { f.store.end()[-3] = 0x43; }},
        {"store one value too many", [](SPackedFixture& f) { f.store.end()[-3] = 0x45; }},
        {"store bytes after the last value", [](SPackedFixture& f) { f.store.push_back(0); }},
        {"store run header cut off", [](SPackedFixture& f) { f.store.resize(f.store.size() - 3); }},
        {"store value cut off", [](SPackedFixture& f) { f.store.pop_back(); }},
        {"lower index one value short", [](SPackedFixture& f) { f.lower = bytes("01"); }},
        {"upper index one value too many", [](SPackedFixture& f) { f.upper = bytes("C2 00"); }},
        {"index run value cut off", [](SPackedFixture& f) { f.upper = bytes("02 C0"); }},
        {"page number outside the store", [](SPackedFixture& f) { f.upper = bytes("03 00"); }},
        {"page count larger than the store", [](SPackedFixture& f) { f.pageCount = 4; }},
        {"limit beyond the indices", [](SPackedFixture& f) { f.limit = 1025; }},
        {"negative limit", [](SPackedFixture& f) { f.limit = -1; }},
        {"huge page count", [](SPackedFixture& f) { f.pageCount = INT32_MAX; }},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.name);
        CCaseTables tables;
        ASSERT_TRUE(tables.build(SPackedFixture().packed()));
        SPackedFixture damaged;
        test.damage(damaged);
        EXPECT_FALSE(tables.build(damaged.packed()));
        EXPECT_EQ(tables.getLimit(), 0);
        EXPECT_EQ(tables.toLower('A'), 'A');
        EXPECT_EQ(tables.toUpper('a'), 'a');
    }
}

}  // namespace
}  // namespace peru
