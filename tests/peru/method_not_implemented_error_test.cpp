// Tests of the text of the not-implemented error.
#include "peru/method_not_implemented_error.h"

#include <gtest/gtest.h>

#include "support/string_printer.h"

namespace peru {
namespace {

TEST(CMethodNotImplementedErrorTest, Text) {
    EXPECT_EQ(CMethodNotImplementedError(String()).getText(),
              String("Method not implemented (): unspecified method."));
    String object("x");
    CMethodNotImplementedError error(String("seek"), object.get());
    EXPECT_EQ(error.getText(),
              String("Method not implemented (object: ") + object->getDescription() + "): seek.");
    EXPECT_EQ(error.getType(), String("Object error"));
    P<CException> copy = error.clone();
    auto* same = dynamic_cast<CMethodNotImplementedError*>(copy.get());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->getMethod(), String("seek"));
    EXPECT_EQ(same->getText(), error.getText());
}

}  // namespace
}  // namespace peru
