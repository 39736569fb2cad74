// The structures' error: default texts and copies of its own class.
#include "brm/structs/bluray_struct_exception.h"

#include <gtest/gtest.h>

namespace {

using brm::structs::CBlurayStructException;

TEST(CBlurayStructExceptionTest, EmptyTextsGetDefaults) {
    // The text comes first and the type second, so the two empty arguments check both fallbacks
    // separately.
    CBlurayStructException error("", "");
    EXPECT_EQ(peru::String("Error"), error.getType());
    EXPECT_EQ(peru::String("Unspecified error"), error.getText());
}

TEST(CBlurayStructExceptionTest, CloneKeepsClassTypeAndText) {
    CBlurayStructException error("BDJO: unknown type_indicator", "Struct error");
    peru::P<peru::CException> copy = error.clone();
    // The pointer returned is of the base class, so only the cast shows that the copy kept its own
    // class.
    ASSERT_TRUE(dynamic_cast<CBlurayStructException*>(copy.get()));
    EXPECT_EQ(peru::String("Struct error"), copy->getType());
    EXPECT_STREQ("BDJO: unknown type_indicator", copy->what());
}

}  // namespace
