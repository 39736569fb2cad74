// Tests of the variants: key order, typed access, deep clones and the
// debugging texts.
#include "peru/variant.h"

#include <cstdint>
#include <iterator>

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/i_string.h"
#include "peru/object_error.h"
#include "peru/variant_array.h"
#include "peru/variant_map.h"
#include "support/string_printer.h"

namespace peru {
namespace variant_test {
namespace {

P<IVariant> integer(int32_t value) { return newObject<CVariantInteger>(value); }

P<IVariant> text(const String& value) { return newObject<CVariantString>(value); }

// Writes a semicolon after each key, so one string comparison checks both the order and the number
// of keys.
std::string keysOf(const CVariantMap& map) {
    std::string result;
    P<IArray> keys = map.getKeys();
    for (int32_t i = 0; i < keys->getCount(); ++i)
        result += utf8Of(String(cast<IString>(keys->get(i)))) + ";";
    return result;
}

TEST(CVariantMapTest, OrdersKeysByCodeUnitsAndKeepsOneEntryPerKey) {
    P<CVariantMap> map;
    CVariantMap::create(map);
    // Put in unsorted order on purpose. By code unit "B" (0x42) precedes "a" (0x61), and "a"
    // precedes its own extension "ab", which precedes "b".
    for (const char* key : {"b", "a", "B", "ab"})
        map->put(String(key), integer(1).get());
    // U+00E9 sorts after every ASCII key, U+FF01 after a surrogate pair's
    // leading unit: the order is that of the UTF-16 code units.
    map->put(String(u"\U0001F600"), integer(2).get());
    // U+1F600 is stored as D83D DE00, and D83D is below FF01, so the emoji comes first. Ordering
    // by code point, or by UTF-8 bytes (F0 against EF), would swap the two.
    map->put(String(u"\uFF01"), integer(3).get());
    map->put(String(u"\u00e9"), integer(4).get());
    EXPECT_EQ(keysOf(*map), "B;a;ab;b;\xC3\xA9;\xF0\x9F\x98\x80;\xEF\xBC\x81;");

    // Putting an existing key replaces its value, even by one of another kind: the count stays at
    // 7, and the text is read back in place of the integer.
    map->put(String("a"), text("later").get());
    EXPECT_EQ(map->getCount(), 7);
    EXPECT_EQ(map->getString(String("a"), String("x")), String("later"));
    EXPECT_FALSE(map->get(String("missing")));
}

TEST(CVariantMapTest, TypedReadsGiveTheDefaultForOtherKinds) {
    P<CVariantMap> map = newObject<CVariantMap>();
    map->put(String("n"), integer(5).get());
    // The key exists but holds an integer, which is not turned into "5"; the caller gets the same
    // default as for a missing key.
    EXPECT_EQ(map->getString(String("n"), String("x")), String("x"));
    EXPECT_EQ(map->getString(String("none"), String("x")), String("x"));

    P<CVariantArray> array = newObject<CVariantArray>();
    array->add(newObject<CVariantDouble>(5.0).get());
    array->add(newObject<CVariantBoolean>(true).get());
    array->add(integer(7).get());
    array->add(text("s").get());
    // Even a whole double such as 5.0 is not read as an integer, nor is true read as 1. Only the
    // element at index 2 is an integer.
    EXPECT_EQ(array->getInt(0, -1), -1);
    EXPECT_EQ(array->getInt(1, -1), -1);
    EXPECT_EQ(array->getInt(2, -1), 7);
    EXPECT_EQ(array->getString(2, String("d")), String("d"));
    EXPECT_EQ(array->getString(3, String("d")), String("s"));
    // The default covers a wrong kind, not a wrong index: with four elements, index 4 raises in
    // the untyped read.
    EXPECT_THROW(array->get(4), CInvalidArgError);
}

TEST(CVariantMapTest, CloneIsDeep) {
    P<CVariantMap> map = newObject<CVariantMap>();
    P<CVariantArray> list = newObject<CVariantArray>();
    list->add(integer(1).get());
    map->put(String("list"), list.get());

    P<IVariant> copy = map->clone();
    // A raw pointer into the clone, valid only while copy keeps the cloned map, and through it the
    // list, alive.
    auto* copiedList =
        cast<CVariantArray>(cast<CVariantMap>(copy.get())->get(String("list")).get());
    ASSERT_NE(copiedList, nullptr);
    EXPECT_NE(copiedList, list.get());
    // Growing the cloned list must leave the original at one element; a shallow copy would show
    // two in both.
    copiedList->add(integer(2).get());
    EXPECT_EQ(list->getCount(), 1);
    EXPECT_EQ(copiedList->getCount(), 2);
}

TEST(CVariantTest, ToStringOfEachKind) {
    P<CVariantMap> map = newObject<CVariantMap>();
    map->put(String("k"), text("v").get());
    map->put(String("a"), newObject<CVariantNull>().get());
    P<CVariantArray> array = newObject<CVariantArray>();
    array->add(integer(1).get());
    array->add(newObject<CVariantBoolean>(false).get());
    array->add(text("x y").get());

    // Strings come out raw, without quotes or escapes, also inside containers. Array elements are
    // joined by a comma and a space without brackets, so an empty array gives an empty text. The
    // map lists "a" before "k" although "k" was put first.
    struct Case {
        P<IVariant> variant;
        String expected;
    } cases[] = {
        {integer(INT32_MIN), String("-2147483648")},
        {newObject<CVariantDouble>(0.1), String("0.1")},
        {newObject<CVariantDouble>(1e20), String("1e+20")},
        {newObject<CVariantBoolean>(true), String("true")},
        {text("a \"q\"\n"), String("a \"q\"\n")},
        {newObject<CVariantNull>(), String("null")},
        {array, String("1, false, x y")},
        {newObject<CVariantArray>(), String("")},
        {map, String("Key: a\nValue: null\nKey: k\nValue: v\n")},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].variant->toString(), cases[i].expected) << "case " << i;
        // Repeating the comparison on a clone shows that cloning keeps the value of each kind,
        // including null and the empty array.
        EXPECT_EQ(cases[i].variant->clone()->toString(), cases[i].expected) << "case " << i;
    }
}

TEST(CVariantTest, CastRaisesForAnotherKindAndPassesNull) {
    P<IVariant> map = newObject<CVariantMap>();
    EXPECT_THROW(cast<CVariantArray>(map.get()), CCastError);
    // The query form reports a mismatch as null, where the cast above raises for the same object.
    EXPECT_EQ(query<CVariantArray>(map.get()), nullptr);
    // A null input is not a mismatch, so it passes through without raising. The static_cast gives
    // the bare nullptr a pointer type for the template to work with.
    EXPECT_EQ(cast<CVariantArray>(static_cast<IBase*>(nullptr)), nullptr);
    // No conversions between kinds: an integer is no double.
    EXPECT_THROW(cast<CVariantDouble>(integer(1).get()), CCastError);
}

}  // namespace
}  // namespace variant_test
}  // namespace peru
