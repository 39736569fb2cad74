// Tests of the String value: construction, shared strings, factories,
// conversions and operators.
#include "peru/string.h"

#include <gtest/gtest.h>

#include "support/string_printer.h"

namespace peru {
namespace {

TEST(StringTest, SmokeConcatenatesAndFinds) {
    String s = String("abc") + "def";
    EXPECT_EQ(s, String("abcdef"));
    EXPECT_EQ(s->find("cd").charIndex, 2);
    EXPECT_EQ(s->getLength(), 6);
}

}  // namespace
}  // namespace peru
