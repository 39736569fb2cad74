#include "peru/array.h"

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/i_comparable.h"
#include "peru/object_error.h"
#include "peru/string.h"
#include "support/counted_object.h"
#include "support/string_printer.h"

namespace peru {
namespace {

/// The texts of an array's string elements, "-" for a null element.
std::vector<std::string> textsOf(IArray* array) {
    std::vector<std::string> texts;
    for (int32_t i = 0; i < array->getCount(); ++i) {
        IBase* element = array->get(i);
        texts.push_back(element ? utf8Of(String(cast<IString>(element))) : "-");
    }
    return texts;
}

std::vector<std::string> drain(IConstEnum* elements) {
    std::vector<std::string> texts;
    while (elements->hasNext()) {
        PC<IBase> element;
        elements->next(element);
        texts.push_back(element ? utf8Of(String(cast<IString>(const_cast<IBase*>(element.get()))))
                                : "-");
    }
    return texts;
}

/// Strings a, b, c, ... kept alive for the test; elements are compared by
/// identity, so each letter is one object.
class CArrayTest : public ::testing::Test {
protected:
    IBase* s(char letter) { return m_texts[letter - 'a'].get(); }

    P<IArray> arrayOf(const char* letters) {
        P<IArray> array;
        newArray(array);
        for (const char* l = letters; *l; ++l)
            array->add(*l == '-' ? nullptr : s(*l));
        return array;
    }

    CArrayTest() {
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            char text[2] = {letter, 0};
            m_texts.push_back(String(text));
        }
    }

    std::vector<String> m_texts;
};

/// An enumerator over a fixed list that reports a count of the test's
/// choosing and counts its `next` calls.
class CListEnum : public CObject, public virtual IEnum {
public:
    CListEnum(std::vector<IBase*> items, int32_t reportedCount)
        : m_items(items.begin(), items.end()), m_reportedCount(reportedCount) {}

    bool hasNext() override { return m_position < m_items.size(); }
    int32_t getCount() override { return m_reportedCount; }
    void next(P<IBase>& element) override {
        ++nextCalls;
        if (!hasNext())
            throw CEndOfEnumError(this);
        element = m_items[m_position++];
    }
    void next(PC<IBase>& element) override {
        P<IBase> taken;
        next(taken);
        element = taken;
    }
    void reset() override { m_position = 0; }

    int nextCalls = 0;

private:
    std::vector<P<IBase>> m_items;
    size_t m_position = 0;
    int32_t m_reportedCount;
};

using Texts = std::vector<std::string>;

TEST_F(CArrayTest, InsertFormsPlaceTheirElements) {
    P<IArray> array = arrayOf("abc");
    array->insertArray(1, arrayOf("xy"));
    EXPECT_EQ(textsOf(array), (Texts{"a", "x", "y", "b", "c"}));

    array = arrayOf("abc");
    array->insertArrayBefore(s('c'), arrayOf("xy"));
    array->insertArrayBefore(s('q'), arrayOf("z"));
    array->insertBefore(s('a'), s('w'));
    array->insertBefore(s('q'), s('v'));
    array->insert(-1, nullptr);
    array->insert(0, s('u'));
    EXPECT_EQ(textsOf(array), (Texts{"u", "w", "a", "b", "x", "y", "c", "z", "v", "-"}));

    array = arrayOf("ab");
    P<CListEnum> unknown = newObject<CListEnum>(std::vector<IBase*>{s('x'), s('y')}, -1);
    array->insertAll(-1, unknown);
    P<CListEnum> known = newObject<CListEnum>(std::vector<IBase*>{s('m'), s('n')}, 2);
    array->insertAllBefore(s('b'), known);
    EXPECT_EQ(textsOf(array), (Texts{"a", "m", "n", "b", "x", "y"}));

    array->moveTo(0, 5);
    array->moveOrInsert(-1, s('a'));
    array->moveOrInsert(1, s('k'));
    EXPECT_EQ(textsOf(array), (Texts{"y", "k", "m", "n", "b", "x", "a"}));
    EXPECT_EQ(array->indexOf(s('m')), 2);
    EXPECT_EQ(array->indexOf(s('m'), 3), -1);
    EXPECT_EQ(array->indexOf(s('q')), -1);
}

TEST_F(CArrayTest, AddAllTakesExactlyTheReportedCount) {
    P<IArray> array = arrayOf("a");
    P<CListEnum> more =
        newObject<CListEnum>(std::vector<IBase*>{s('x'), s('y'), s('z'), s('w')}, 3);
    array->addAll(more);
    EXPECT_EQ(more->nextCalls, 3);
    EXPECT_EQ(textsOf(array), (Texts{"a", "x", "y", "z"}));

    // An enumerator that reports more than it has raises and leaves the
    // array as it was.
    P<CListEnum> fewer = newObject<CListEnum>(std::vector<IBase*>{s('m')}, 2);
    EXPECT_THROW(array->addAll(fewer), CEndOfEnumError);
    EXPECT_EQ(textsOf(array), (Texts{"a", "x", "y", "z"}));
}

TEST_F(CArrayTest, ArrayAndEnumeratorOfItselfInsertItsOldElements) {
    P<IArray> array = arrayOf("abc");
    array->insertArray(1, array);
    EXPECT_EQ(textsOf(array), (Texts{"a", "a", "b", "c", "b", "c"}));

    array = arrayOf("ab");
    array->insertAll(1, array->createEnum());
    array->addArray(array);
    EXPECT_EQ(textsOf(array), (Texts{"a", "a", "b", "b", "a", "a", "b", "b"}));
}

TEST_F(CArrayTest, RemovalsTakeOneOccurrencePerElement) {
    P<IArray> array = arrayOf("abacab");
    array->removeArray(arrayOf("ab"));
    EXPECT_EQ(textsOf(array), (Texts{"a", "c", "a", "b"}));

    array = arrayOf("abacab");
    P<CListEnum> gone = newObject<CListEnum>(std::vector<IBase*>{s('a'), s('a'), s('q')}, -1);
    array->removeAll(gone);
    EXPECT_EQ(textsOf(array), (Texts{"b", "c", "a", "b"}));
    EXPECT_TRUE(array->remove(s('c')));
    EXPECT_FALSE(array->remove(s('c')));
    array->removeAt(0);
    EXPECT_EQ(textsOf(array), (Texts{"a", "b"}));

    array->removeArray(array);
    EXPECT_TRUE(array->isEmpty());
}

TEST_F(CArrayTest, EnumeratorsWalkBothWaysAndRaiseAtTheEnd) {
    P<IArray> array = arrayOf("abc");
    struct SCase {
        P<IConstEnum> walk;
        Texts expected;
    };
    P<IConstEnum> forward = array->createEnum();
    P<IConstEnum> backward = array->createReverseEnum();
    const SCase cases[] = {
        {forward, {"a", "b", "c"}},
        {array->createConstEnum(), {"a", "b", "c"}},
        {backward, {"c", "b", "a"}},
        {array->createReverseConstEnum(), {"c", "b", "a"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        IConstEnum* walk = cases[i].walk;
        EXPECT_EQ(walk->getCount(), 3) << "case " << i;
        EXPECT_EQ(drain(walk), cases[i].expected) << "case " << i;
        PC<IBase> element;
        try {
            walk->next(element);
            ADD_FAILURE() << "case " << i << ": no error past the end";
        } catch (const CEndOfEnumError& error) {
            EXPECT_EQ(error.getObject(), static_cast<IBase*>(walk)) << "case " << i;
        }
        walk->reset();
        EXPECT_EQ(drain(walk), cases[i].expected) << "case " << i << " after reset";
    }

    // A reverse enumerator hands out non-constant elements too.
    P<IEnum> reverse = array->createReverseEnum();
    P<IBase> last;
    reverse->next(last);
    EXPECT_EQ(last.get(), s('c'));
}

TEST_F(CArrayTest, EnumeratorSharesTheStorage) {
    P<IArray> array = arrayOf("ab");
    P<IEnum> walk = array->createEnum();
    array->add(s('c'));
    EXPECT_EQ(walk->getCount(), 3);
    EXPECT_EQ(drain(walk), (Texts{"a", "b", "c"}));

    walk->reset();
    array->clear();
    EXPECT_FALSE(walk->hasNext());
    EXPECT_EQ(walk->getCount(), 0);

    // The storage outlives the array object while an enumerator holds it.
    array->add(s('d'));
    array = nullptr;
    EXPECT_EQ(drain(walk), (Texts{"d"}));
}

TEST_F(CArrayTest, HoldsOneReferencePerSlot) {
    lumi_test::SLifeCounts counts;
    P<IArray> array;
    newArray(array);
    P<lumi_test::CCountedObject> first = newObject<lumi_test::CCountedObject>(counts);
    P<lumi_test::CCountedObject> second = newObject<lumi_test::CCountedObject>(counts);
    array->add(first.get());
    array->add(first.get());
    EXPECT_EQ(first->getCount(), 3);
    array->set(1, second.get());
    EXPECT_EQ(first->getCount(), 2);
    EXPECT_EQ(second->getCount(), 2);
    array->resize(4);
    EXPECT_EQ(array->get(3), nullptr);
    array->resize(1);
    EXPECT_EQ(second->getCount(), 1);
    first = nullptr;
    second = nullptr;
    EXPECT_EQ(counts.alive(), 1);
    array = nullptr;
    EXPECT_EQ(counts.alive(), 0);
}

TEST_F(CArrayTest, BadIndexesRaiseInvalidArgument) {
    P<IArray> array = arrayOf("ab");
    EXPECT_THROW(array->get(2), CInvalidArgError);
    EXPECT_THROW(array->set(-1, nullptr), CInvalidArgError);
    EXPECT_THROW(array->removeAt(5), CInvalidArgError);
    EXPECT_THROW(array->insert(3, nullptr), CInvalidArgError);
    EXPECT_THROW(array->insertArray(7, arrayOf("c")), CInvalidArgError);
    EXPECT_EQ(textsOf(array), (Texts{"a", "b"}));
}

/// An ordered test value; any other object compares as greater.
class CNumber : public CObject, public virtual IComparable {
public:
    explicit CNumber(int value) : value(value) {}
    int compareTo(IComparable* other) const override {
        auto* number = dynamic_cast<CNumber*>(other);
        if (!number)
            return 1;
        return value < number->value ? -1 : (value > number->value ? 1 : 0);
    }
    const int value;
};

std::vector<int> valuesOf(IArray* array) {
    std::vector<int> values;
    for (int32_t i = 0; i < array->getCount(); ++i) {
        IBase* element = array->get(i);
        values.push_back(element ? cast<CNumber>(element)->value : -1);
    }
    return values;
}

TEST_F(CArrayTest, SortPutsNullsFirstAscendingAndLastDescending) {
    P<IArray> array = arrayOf("b-a");
    array->sort(true);
    EXPECT_EQ(textsOf(array), (Texts{"-", "a", "b"}));
    array->sort(false);
    EXPECT_EQ(textsOf(array), (Texts{"b", "a", "-"}));
}

TEST_F(CArrayTest, HeapSortOrdersManyElementsLikeStdSort) {
    std::mt19937 random(7);
    for (int count : {0, 1, 2, 3, 10, 11, 257}) {
        P<IArray> array;
        newArray(array);
        std::vector<int> expected;
        for (int i = 0; i < count; ++i) {
            int value = static_cast<int>(random() % 50);
            expected.push_back(value);
            array->add(newObject<CNumber>(value).get());
        }
        std::sort(expected.begin(), expected.end());
        array->sort(true);
        EXPECT_EQ(valuesOf(array), expected) << count << " elements";
        array->sort(false);
        std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(valuesOf(array), expected) << count << " elements";
    }
}

TEST_F(CArrayTest, SortWithCallersComparisonPassesElementsAndUserValue) {
    P<IArray> array;
    newArray(array);
    for (int value : {3, 1, 2, 5, 4})
        array->add(newObject<CNumber>(value).get());
    int calls = 0;
    // Odd values first, each group descending.
    array->sort(
        [](const P<IBase>* first, const P<IBase>* second, void* user) {
            ++*static_cast<int*>(user);
            int a = cast<CNumber>(first->get())->value;
            int b = cast<CNumber>(second->get())->value;
            if (a % 2 != b % 2)
                return a % 2 ? -1 : 1;
            return b - a;
        },
        &calls);
    EXPECT_EQ(valuesOf(array), (std::vector<int>{5, 3, 1, 4, 2}));
    EXPECT_GT(calls, 0);
}

TEST_F(CArrayTest, SortRaisesForAnElementWithoutOrderAndKeepsEveryElement) {
    lumi_test::SLifeCounts counts;
    P<IArray> array;
    newArray(array);
    for (int value : {4, 2, 9})
        array->add(newObject<CNumber>(value).get());
    P<lumi_test::CCountedObject> plain = newObject<lumi_test::CCountedObject>(counts);
    array->insert(1, plain.get());

    EXPECT_THROW(array->sort(true), CCastError);
    EXPECT_THROW(array->sort(false), CCastError);
    EXPECT_EQ(array->getCount(), 4);
    EXPECT_TRUE(array->contains(plain.get()));
}

}  // namespace
}  // namespace peru
