/*
 * Checks a list of named values: conversion between the stored kinds, the two case rules, sharing
 * of values between copies, and the walk over the names. Most tests store values through the typed
 * setters or set() and read them back through getters that fall back to a default. Names are
 * compared as a multiset, so no test depends on the order of the table. The enumerator tests rely
 * on its tie to the list: it notices changed names, must be reset after them, and holds the list
 * alive. The last test counts living objects to prove that the list gives up its references.
 */
#include "peru/value_list.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "peru/array.h"
#include "peru/cast.h"
#include "peru/object_error.h"
#include "peru/uri.h"
#include "peru/value_conversions.h"
#include "peru/value_objects.h"
#include "support/counted_object.h"
#include "support/string_printer.h"

namespace peru {
namespace value_list_test {
namespace {

using CCounted = peru::testing::CCountedObject;

// Collects the names into a multiset, which ignores their order but would still show a name
// delivered twice.
std::multiset<std::string> namesOf(IValueList* list) {
    std::multiset<std::string> names;
    P<IConstEnum> walk = list->createNameEnum();
    // The enumerator does not tell how many names there are, so callers have to loop on hasNext().
    EXPECT_EQ(walk->getCount(), -1);
    while (walk->hasNext()) {
        PC<IBase> name;
        walk->next(name);
        names.insert(utf8Of(String(cast<IString>(const_cast<IBase*>(name.get())))));
    }
    return names;
}

TEST(CValueListTest, TypedGettersConvertBetweenKindsOrAnswerTheDefault) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    String text("12");
    struct SCase {
        P<IBase> stored;  // null: the name is absent
        char getter;      // i: getInt, l: getInt64, f: getFloat, d: getDouble, b: getBool
        double expected;  // 42 (1 for getBool) is the default
    };
    // Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2. A double out of range is
    // clamped to the nearest limit, but an Int64 read as an int keeps its low 32 bits, so 2^32 + 5
    // gives 5. NaN, booleans and texts are no numbers here and lead to the default, while getBool
    // does accept an int. For getFloat, 1e39 exceeds the range and becomes infinity.
    const SCase cases[] = {
        {newObject<CDouble>(2.9), 'i', 2},
        {newObject<CDouble>(-2.9), 'i', -2},
        {newObject<CInt64>((int64_t{1} << 32) + 5), 'i', 5},
        {newObject<CInt64>(-1), 'i', -1},
        {newObject<CFloat>(7.75f), 'i', 7},
        {newObject<CDouble>(1e300), 'i', INT32_MAX},
        {newObject<CDouble>(-1e300), 'i', INT32_MIN},
        {newObject<CDouble>(nan), 'i', 42},
        {newObject<CBool>(true), 'i', 42},
        {P<IBase>(text.get()), 'i', 42},
        {nullptr, 'i', 42},
        {newObject<CDouble>(-3.5), 'l', -3},
        {newObject<CInt>(-7), 'l', -7},
        {newObject<CFloat>(2.5f), 'l', 2},
        {newObject<CDouble>(1e19), 'l', 9223372036854775807.0},
        {newObject<CInt>(3), 'f', 3},
        {newObject<CDouble>(0.1), 'f', static_cast<double>(0.1f)},
        {newObject<CDouble>(1e39), 'f', inf},
        {newObject<CInt64>(int64_t{1} << 40), 'f', 1099511627776.0},
        {newObject<CFloat>(0.5f), 'd', 0.5},
        {newObject<CInt64>(-9), 'd', -9},
        {newObject<CInt>(11), 'd', 11},
        {newObject<CBool>(false), 'd', 42},
        {newObject<CBool>(false), 'b', 0},
        {newObject<CInt>(1), 'b', 1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // A new list for each case keeps "value" truly absent in the row that stores nothing.
        CValueList list(true);
        if (cases[i].stored)
            list.set("value", cases[i].stored);
        // A double holds the result of each getter. For the clamped Int64 both sides round to
        // 2^63, so that row cannot tell the maximum from its close neighbours.
        double got = 0;
        switch (cases[i].getter) {
        case 'i':
            got = list.getInt("value", 42);
            break;
        case 'l':
            got = static_cast<double>(list.getInt64("value", 42));
            break;
        case 'f':
            got = list.getFloat("value", 42.0f);
            break;
        case 'd':
            got = list.getDouble("value", 42.0);
            break;
        case 'b':
            got = list.getBool("value", true) ? 1 : 0;
            break;
        }
        EXPECT_EQ(got, cases[i].expected) << "case " << i;
    }

    // A failed conversion must leave the output as it was; the 9 would reveal a write.
    int32_t value = 9;
    EXPECT_FALSE(tryToInt(newObject<CBool>(true).get(), value));
    EXPECT_EQ(value, 9);
    EXPECT_TRUE(tryToInt(newObject<CInt>(4).get(), value));
    EXPECT_EQ(value, 4);
}

TEST(CValueListTest, CaseInsensitiveListKeepsTheFirstSpelling) {
    CValueList list(false);
    // The setter answers true when the name is new and false when it replaced a value.
    EXPECT_TRUE(list.setInt("Width", 1));
    EXPECT_TRUE(list.has("WIDTH"));
    EXPECT_EQ(list.getInt("wIdTh", 0), 1);
    EXPECT_FALSE(list.setInt("WIDTH", 2));
    EXPECT_EQ(list.getInt("width", 0), 2);
    // Setting "WIDTH" replaced the value but not the stored name, so the walk still shows "Width".
    EXPECT_EQ(namesOf(&list), (std::multiset<std::string>{"Width"}));
    EXPECT_TRUE(list.remove("WIDTH"));
    EXPECT_FALSE(list.has("Width"));

    // With case respected, the two spellings are separate entries and a third spelling finds
    // neither.
    CValueList exact(true);
    exact.setInt("Width", 1);
    exact.setInt("WIDTH", 2);
    EXPECT_FALSE(exact.has("width"));
    EXPECT_EQ(exact.getInt("Width", 0), 1);
    EXPECT_EQ(namesOf(&exact), (std::multiset<std::string>{"WIDTH", "Width"}));
}

TEST(CValueListTest, GetStringFallsBackForNullAbsentOrOtherKinds) {
    CValueList list(true);
    // A stored null string counts as no value and gives the default, while a stored empty string
    // is a value of its own and is returned.
    list.setString("null", String(SNull()));
    list.setString("empty", String());
    list.setString("text", "abc");
    list.setInt("number", 5);
    EXPECT_EQ(list.getString("null", "d"), String("d"));
    EXPECT_EQ(list.getString("missing", "d"), String("d"));
    EXPECT_EQ(list.getString("number", "d"), String("d"));
    EXPECT_EQ(list.getString("empty", "d"), String());
    EXPECT_FALSE(list.getString("empty", "d")->isNull());
    EXPECT_EQ(list.getString("text", "d"), String("abc"));
    // Without a default argument the answer for another kind is a null string, not the number as
    // text.
    EXPECT_TRUE(list.getString("number")->isNull());
    EXPECT_EQ(list.getString("text"), String("abc"));

    P<IValueList> inner = newObject<CValueList>(true);
    list.set("inner", inner.get());
    EXPECT_EQ(list.getValueList("inner", nullptr).get(), inner.get());
    // A value of another kind gives the default, the same as a missing name; no error is raised.
    EXPECT_EQ(list.getValueList("text", inner).get(), inner.get());

    P<IURI> uri = makeURI("file:///a.xml");
    P<IURI> fallback = makeURI("file:///b.xml");
    list.set("uri", uri.get());
    EXPECT_EQ(list.getURI("uri", nullptr).get(), uri.get());
    EXPECT_EQ(list.getURI("text", fallback).get(), fallback.get());
    EXPECT_FALSE(list.getURI("missing", nullptr));
}

TEST(CValueListTest, ValueListArraysKeepNullsAndRejectOtherKinds) {
    P<IValueList> first = newObject<CValueList>(true);
    P<IValueList> second = newObject<CValueList>(false);
    // Index 1 is null and index 2 is no value list; both must come back as null without moving the
    // entry at index 3.
    P<IArray> mixed;
    newArray(mixed);
    mixed->add(first.get());
    mixed->add(nullptr);
    mixed->add(newObject<CInt>(3).get());
    mixed->add(second.get());

    CValueList list(true);
    list.setValueListArray("lists", mixed);
    P<IArray> lists = list.getValueListArray("lists");
    ASSERT_EQ(lists->getCount(), 4);
    EXPECT_EQ(lists->get(0), static_cast<IBase*>(first.get()));
    EXPECT_EQ(lists->get(1), nullptr);
    EXPECT_EQ(lists->get(2), nullptr);
    EXPECT_EQ(lists->get(3), static_cast<IBase*>(second.get()));
    // The stored array is a copy, not the caller's.
    mixed->clear();
    EXPECT_EQ(list.getValueListArray("lists")->getCount(), 4);

    // set() keeps the array itself, so neither a copy nor the replacement by null takes place. The
    // entries added below are visible through the list, and the getter raises at the int.
    list.set("raw", mixed.get());
    mixed->add(first.get());
    mixed->add(newObject<CInt>(3).get());
    EXPECT_THROW(list.getValueListArray("raw"), CCastError);
    // A missing name gives an empty array and not null, so callers can ask for the count straight
    // away.
    EXPECT_EQ(list.getValueListArray("missing")->getCount(), 0);
    EXPECT_EQ(list.getValueListArray("lists")->getCount(), 4);
    EXPECT_THROW(list.setValueListArray("bad", nullptr), CInvalidArgError);
}

TEST(CValueListTest, AssignAndCloneShareValuesAndTakeTheCaseRule) {
    P<CValueList> source = newObject<CValueList>(false);
    P<IInt> shared = newObject<CInt>(8);
    source->set("Size", shared.get());
    source->setString("Name", "x");

    // The target starts with the opposite case rule and an entry of its own, so the checks show
    // that assign() replaces both.
    CValueList target(true);
    target.setInt("old", 1);
    target.assign(source);
    EXPECT_FALSE(target.isCaseSensitive());
    EXPECT_FALSE(target.has("old"));
    // The same pointer comes back: values are shared between the lists, not duplicated.
    EXPECT_EQ(target.get("SIZE").get(), static_cast<IBase*>(shared.get()));
    EXPECT_EQ(namesOf(&target), (std::multiset<std::string>{"Name", "Size"}));

    P<IValueList> copy = source->clone();
    EXPECT_FALSE(copy->isCaseSensitive());
    EXPECT_EQ(copy->get("size").get(), static_cast<IBase*>(shared.get()));
    // The values are shared but the tables are separate, so removing a name from the source leaves
    // the clone untouched.
    source->remove("Size");
    EXPECT_TRUE(copy->has("Size"));

    // Assigning a list to itself keeps its content.
    copy->assign(copy);
    EXPECT_EQ(namesOf(copy), (std::multiset<std::string>{"Name", "Size"}));
}

TEST(CValueListTest, NameEnumeratorWalksEveryNameOnceAcrossGrowth) {
    // Fifty names make the table grow several times; a name lost or doubled while entries move
    // would change the multiset.
    CValueList list(true);
    std::multiset<std::string> expected;
    for (int i = 0; i < 50; ++i) {
        std::string name = "n" + std::to_string(i);
        list.setInt(String::fromUTF8(name.c_str(), -1), i);
        expected.insert(name);
    }
    EXPECT_EQ(namesOf(&list), expected);

    P<IConstEnum> walk = list.createNameEnum();
    int count = 0;
    while (walk->hasNext()) {
        PC<IBase> name;
        walk->next(name);
        ++count;
    }
    EXPECT_EQ(count, 50);
    PC<IBase> none;
    // The error is caught by hand because its object has to be looked at as well, which
    // EXPECT_THROW does not allow.
    try {
        walk->next(none);
        ADD_FAILURE() << "no error past the end";
    } catch (const CEndOfEnumError& error) {
        EXPECT_EQ(error.getObject(), nullptr);
    }
    // reset() makes a finished walk start again from the first name.
    walk->reset();
    EXPECT_TRUE(walk->hasNext());

    CValueList empty(false);
    EXPECT_FALSE(empty.createNameEnum()->hasNext());
}

TEST(CValueListTest, NameEnumeratorRefusesAListThatChangedAndKeepsItAlive) {
    // The list is held by a counted pointer so that the test can drop its own reference later
    // while the walk goes on.
    P<CValueList> list = newObject<CValueList>(true);
    for (int i = 0; i < 7; ++i)
        list->setInt(String::fromUTF8(std::to_string(i).c_str(), -1), i);
    P<IConstEnum> walk = list->createNameEnum();
    PC<IBase> name;
    walk->next(name);
    list->setInt("0", 100);  // a new value for an existing name is no change of names
    walk->next(name);
    list->setInt("7", 7);  // grows the table: the buckets the walk read are gone
    EXPECT_THROW(walk->next(name), CInvalidObjectStateError);
    // reset() accepts the list's present state, so the walk works again and includes the name
    // added meanwhile.
    walk->reset();
    // From here on the enumerator alone keeps the list alive. It has to deliver the seven first
    // names and "7", eight in all.
    list = nullptr;
    int count = 0;
    while (walk->hasNext()) {
        walk->next(name);
        ++count;
    }
    EXPECT_EQ(count, 8);
}

TEST(CValueListTest, RemovingAndClearingReleaseTheValues) {
    // Living objects are counted against this starting value, so objects from elsewhere do not
    // disturb the result.
    const int before = CCounted::alive();
    CValueList list(false);
    list.set("a", newObject<CCounted>().get());
    list.set("b", newObject<CCounted>().get());
    // "A" is the same name as "a" in this list. The third object replaces the first, which is
    // released at once, so two of the three remain.
    list.set("A", newObject<CCounted>().get());
    EXPECT_EQ(CCounted::alive() - before, 2);
    EXPECT_TRUE(list.remove("B"));
    // The second attempt finds nothing and answers false, and the count of living objects must not
    // drop again.
    EXPECT_FALSE(list.remove("b"));
    EXPECT_EQ(CCounted::alive() - before, 1);
    list.clear();
    EXPECT_EQ(CCounted::alive() - before, 0);
    EXPECT_FALSE(list.has("a"));
}

}  // namespace
}  // namespace value_list_test
}  // namespace peru
