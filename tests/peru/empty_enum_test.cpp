// Tests of the enumeration without elements.
#include "peru/empty_enum.h"

#include <gtest/gtest.h>

#include "peru/object_error.h"

namespace peru {
namespace {

TEST(CEmptyEnumTest, IsAlwaysAtItsEnd) {
    P<CEmptyEnum> empty = newObject<CEmptyEnum>();
    EXPECT_FALSE(empty->hasNext());
    EXPECT_EQ(empty->getCount(), 0);
    P<IBase> element;
    PC<IBase> constElement;
    // The second round shows that reset brings no element either.
    for (int i = 0; i < 2; ++i) {
        try {
            empty->next(element);
            FAIL() << "no error";
        } catch (const CEndOfEnumError& error) {
            // The error has to name the enumeration itself. Pointers are compared, and the cast
            // through IEnum fixes which path leads to the IBase.
            EXPECT_EQ(error.getObject(), static_cast<IBase*>(static_cast<IEnum*>(empty.get())));
        }
        EXPECT_THROW(empty->next(constElement), CEndOfEnumError);
        empty->reset();
    }
}

}  // namespace
}  // namespace peru
