/*
 * Checks the const array with string elements by turning its content into a list of plain texts
 * and comparing that with the expected order. textsOf walks the array by index and passes each
 * element to textOf, which shows null as a dash. In the first test every step builds on the order
 * left by the one before, and the second adds elements between sorts.
 */
#include "peru/const_array.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/array.h"
#include "peru/cast.h"
#include "peru/object_error.h"
#include "peru/string.h"
#include "support/string_printer.h"

namespace peru {
namespace const_array_test {
namespace {

using Texts = std::vector<std::string>;

std::string textOf(const IBase* element) {
    return element ? utf8Of(String(cast<IString>(const_cast<IBase*>(element)))) : "-";
}

Texts textsOf(IConstArray* array) {
    Texts texts;
    for (int32_t i = 0; i < array->getCount(); ++i)
        texts.push_back(textOf(array->get(i)));
    return texts;
}

TEST(CConstArrayTest, TakesElementsOfBothArrayKindsAndEnumeratesThem) {
    String a("a"), b("b"), c("c"), x("x"), y("y");
    P<IArray> plain;
    newArray(plain);
    plain->add(x.get());
    plain->add(y.get());
    P<IConstArray> array = CConstArray::create();
    array->add(a.get());
    array->add(c.get());
    P<IConstArray> other = CConstArray::create();
    other->add(b.get());

    // From a, c this makes a, b, c. Index -1 then appends x, y, and index 0 puts another x, y in
    // front.
    array->insertArrayBefore(c.get(), other);
    array->insertArray(-1, plain);
    array->insertAll(0, plain->createConstEnum());
    EXPECT_EQ(textsOf(array), (Texts{"x", "y", "a", "b", "c", "x", "y"}));

    array->removeAll(other->createConstEnum());
    // Only the first x goes; the later one stays.
    EXPECT_TRUE(array->remove(x.get()));
    EXPECT_EQ(textsOf(array), (Texts{"y", "a", "c", "x", "y"}));

    P<IConstEnum> walk = array->createConstEnum();
    // The enumerator reads the live array: though made before this removal, it starts at a.
    array->removeAt(0);
    Texts walked;
    while (walk->hasNext()) {
        PC<IBase> element;
        walk->next(element);
        walked.push_back(textOf(element));
    }
    EXPECT_EQ(walked, (Texts{"a", "c", "x", "y"}));
    PC<IBase> none;
    EXPECT_THROW(walk->next(none), CEndOfEnumError);
}

TEST(CConstArrayTest, SortsAndRaisesForAnElementWithoutOrder) {
    String a("a"), b("b");
    P<IConstArray> array = CConstArray::create();
    array->add(b.get());
    array->add(nullptr);
    array->add(a.get());
    // Null sorts below every string, so it comes last in descending order.
    array->sort(true);
    EXPECT_EQ(textsOf(array), (Texts{"-", "a", "b"}));
    array->sort(false);
    EXPECT_EQ(textsOf(array), (Texts{"b", "a", "-"}));

    array->add(CConstArray::create().get());
    // The failed sort must not lose elements.
    EXPECT_THROW(array->sort(true), CCastError);
    EXPECT_EQ(array->getCount(), 4);
}

}  // namespace
}  // namespace const_array_test
}  // namespace peru
