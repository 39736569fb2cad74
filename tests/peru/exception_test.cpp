// Tests of the root exception classes.
#include "peru/exception.h"

#include <string>

#include <gtest/gtest.h>

#include "support/string_printer.h"

namespace peru {
namespace {

TEST(CErrorTest, NullArgumentsGetDefaultsAndEmptyOnesStayEmpty) {
    CError unspecified;
    EXPECT_EQ(unspecified.getType(), String("Error"));
    EXPECT_EQ(unspecified.getText(), String("Unspecified error"));
    CError empty{String(), String()};
    EXPECT_EQ(empty.getType()->getLength(), 0);
    EXPECT_EQ(empty.getText()->getLength(), 0);
    EXPECT_FALSE(empty.getText()->isNull());
}

TEST(CErrorTest, WhatGivesTheTextInTheCodePage) {
    CError error(String::fromUTF8("caf\xC3\xA9 \xE2\x82\xAC", -1));
    EXPECT_STREQ(error.what(), "caf\xC3\xA9 \xE2\x82\xAC");
    CError other(String(u"zw\u00f6lf"));
    const char* first = other.what();
    EXPECT_STREQ(first, "zw\xC3\xB6lf");
}

TEST(CErrorTest, CloneKeepsClassTypeAndTextWithItsOwnCount) {
    P<CException> copy;
    try {
        throw CError(String("broken"), String("Disk error"));
    } catch (const CException& error) {
        copy = error.clone();
    }
    ASSERT_TRUE(copy);
    EXPECT_NE(dynamic_cast<CError*>(copy.get()), nullptr);
    EXPECT_EQ(copy->getType(), String("Disk error"));
    EXPECT_EQ(copy->getText(), String("broken"));
    EXPECT_EQ(copy->getReferenceCountForTesting(), 1);
}

}  // namespace
}  // namespace peru
