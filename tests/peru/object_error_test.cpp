// Tests of the texts of the object errors.
#include "peru/object_error.h"

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/i_mutex.h"
#include "peru/string.h"
#include "peru/string_storage.h"
#include "peru/type_name.h"
#include "support/string_printer.h"

namespace peru {
namespace {

TEST(CObjectErrorTest, TextNamesTheObject) {
    EXPECT_EQ(CObjectError(nullptr, nullptr, String(SNull())).getText(), String("unknown object"));
    String text("x");
    String description = text->getDescription();
    EXPECT_EQ(description, getTypeName(typeid(*text.get())) + " object");
    EXPECT_EQ(CObjectError(text.get(), nullptr, String(SNull())).getText(),
              String("object: ") + description);
    EXPECT_EQ(CObjectError(text.get(), nullptr, String("%OBJECTDESC%; %OBJECTDESC%")).getText(),
              String("object: ") + description + "; object: " + description);
    EXPECT_EQ(CObjectError(nullptr, nullptr, String("plain")).getText(), String("plain"));
    EXPECT_EQ(CObjectError(nullptr, nullptr, String(SNull())).getType(), String("Object error"));
}

TEST(CCastErrorTest, TextNamesBothTypesAndCloneKeepsIt) {
    String text("x");
    P<CException> copy;
    try {
        cast<IMutex>(text.get());
        FAIL() << "a string is no mutex";
    } catch (const CCastError& error) {
        EXPECT_EQ(error.getType(), String("Cast error"));
        EXPECT_EQ(error.getText(), String("Error casting a '") + getTypeName(typeid(*text.get())) +
                                       "' object to '" + getTypeName(typeid(IMutex)) + "'.");
        copy = error.clone();
    }
    ASSERT_NE(dynamic_cast<CCastError*>(copy.get()), nullptr);
    EXPECT_EQ(copy->getType(), String("Cast error"));
    EXPECT_EQ(copy->getReferenceCountForTesting(), 1);
}

TEST(CInvalidArgErrorTest, EmptyPartsAreNamedUnspecified) {
    CInvalidArgError error{String(), String()};
    EXPECT_EQ(error.getText(), String("An invalid argument was passed to method "
                                      "'unspecified method' of '': unspecified argument"));
    EXPECT_EQ(error.getType(), String("Object error"));
    CInvalidArgError named(String("count < 0"), String("resize"), nullptr, &typeid(CString));
    EXPECT_EQ(named.getText(), String("An invalid argument was passed to method 'resize' of "
                                      "'object class: ") +
                                   getTypeName(typeid(CString)) + "': count < 0");
}

}  // namespace
}  // namespace peru
