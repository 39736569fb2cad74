// Tests of the multi-enumerators: order across parts, counts, locking and
// reset.
#include "peru/multi_enum.h"

#include <vector>

#include <gtest/gtest.h>

#include "peru/array.h"
#include "peru/object_error.h"
#include "support/error_text.h"
#include "support/string_printer.h"

namespace peru {
namespace {

/// An enumerator over `count` objects that does not know its count.
class CUncountedEnum : public CObject, public virtual IEnum {
public:
    explicit CUncountedEnum(int count) : m_left(count) {}
    bool hasNext() override { return m_left > 0; }
    int32_t getCount() override { return -1; }
    void next(P<IBase>& element) override {
        if (m_left-- <= 0)
            throw CEndOfEnumError(this);
        element = newObject<CObject>();
    }
    void next(PC<IBase>& element) override {
        P<IBase> object;
        next(object);
        element = object;
    }
    void reset() override {}

private:
    int m_left;
};

struct SParts {
    std::vector<P<IArray>> arrays;
    std::vector<IBase*> order;
};

SParts makeParts(std::initializer_list<int> sizes) {
    SParts parts;
    for (int size : sizes) {
        P<IArray> array;
        newArray(array);
        for (int i = 0; i < size; ++i) {
            P<IBase> element = newObject<CObject>();
            array->add(element.get());
            parts.order.push_back(element.get());
        }
        parts.arrays.push_back(array);
    }
    return parts;
}

TEST(CMultiEnumTest, RunsThroughThePartsInOrder) {
    SParts parts = makeParts({2, 0, 3});
    P<CMultiEnum> all = newObject<CMultiEnum>();
    P<CConstMultiEnum> allConst = newObject<CConstMultiEnum>();
    for (const P<IArray>& array : parts.arrays) {
        EXPECT_EQ(all->addEnum(array->createEnum().get()), array->getCount());
        allConst->addEnum(array->createConstEnum().get());
    }
    EXPECT_EQ(all->getCount(), 5);
    EXPECT_EQ(allConst->getCount(), 5);
    std::vector<IBase*> seen, seenConst;
    while (all->hasNext()) {
        P<IBase> element;
        all->next(element);
        seen.push_back(element.get());
    }
    while (allConst->hasNext()) {
        PC<IBase> element;
        allConst->next(element);
        seenConst.push_back(const_cast<IBase*>(element.get()));
    }
    EXPECT_EQ(seen, parts.order);
    EXPECT_EQ(seenConst, parts.order);
    P<IBase> past;
    EXPECT_THROW(all->next(past), CEndOfEnumError);

    // The parts are not reset with the multi-enumerator.
    all->reset();
    EXPECT_FALSE(all->hasNext());
}

TEST(CMultiEnumTest, AnUncountedPartMakesTheCountUnknown) {
    SParts parts = makeParts({2});
    P<CMultiEnum> all = newObject<CMultiEnum>();
    all->addEnum(parts.arrays[0]->createEnum().get());
    EXPECT_EQ(all->addEnum(newObject<CUncountedEnum>(2).get()), -1);
    all->addEnum(parts.arrays[0]->createEnum().get());
    EXPECT_EQ(all->getCount(), -1);
    int count = 0;
    for (; all->hasNext(); ++count) {
        P<IBase> element;
        all->next(element);
    }
    EXPECT_EQ(count, 6);
}

TEST(CMultiEnumTest, RefusesPartsAfterTheFirstRead) {
    P<CMultiEnum> all = newObject<CMultiEnum>();
    all->hasNext();
    try {
        all->addEnum(newObject<CUncountedEnum>(1).get());
        FAIL() << "no error";
    } catch (const CInvalidObjectStateError& error) {
        EXPECT_EQ(utf8Of(error.getDetail()),
                  "No more sub enums can be added to a multi enum after one of its IEnum "
                  "methods has been called.");
        EXPECT_EQ(error.getObject(), static_cast<IBase*>(all.get()));
    }
    P<CConstMultiEnum> allConst = newObject<CConstMultiEnum>();
    allConst->getCount();
    try {
        allConst->addEnum(newObject<CUncountedEnum>(1).get());
        FAIL() << "no error";
    } catch (const CInvalidObjectStateError& error) {
        EXPECT_EQ(utf8Of(error.getDetail()),
                  "No more sub enums can be added to a multi enum after one of its IConstEnum "
                  "methods has been called.");
    }
}

}  // namespace
}  // namespace peru
