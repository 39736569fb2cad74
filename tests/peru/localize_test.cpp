// Tests of the process-wide localizer and of the error texts looked up in it.
#include "peru/localize.h"

#include <gtest/gtest.h>

#include "peru/object.h"
#include "peru/object_error.h"
#include "peru/parse_error.h"
#include "support/error_text.h"
#include "support/string_printer.h"

namespace peru {
namespace {

using lumi_test::errorTextOf;

/// Empties the process-wide localizer after each test, so that no
/// translation leaks into other tests.
class LocalizeTest : public ::testing::Test {
protected:
    void TearDown() override { getStringLocalizer()->clear(); }
};

TEST_F(LocalizeTest, LooksTextsUpInTheProcessWideLocalizer) {
    EXPECT_EQ(getStringLocalizer().get(), getStringLocalizer().get());
    EXPECT_EQ(String("This type of URI ('%URI%') is not supported."),
              localize("peru.CURITypeNotSupportedError.Desc",
                       "This type of URI ('%URI%') is not supported."));
    getStringLocalizer()->setText("peru.CURITypeNotSupportedError.Desc",
                                  "Dieser URI-Typ ('%URI%') wird nicht unterst\xc3\xbctzt.");
    EXPECT_EQ(String(u"Dieser URI-Typ ('x:') wird nicht unterst\u00fctzt."),
              localize("peru.CURITypeNotSupportedError.Desc", "default")
                  .replace("%URI%", "x:"));
}

TEST_F(LocalizeTest, ErrorsTakeTheirTextsFromTheLocalizer) {
    P<CObject> enumerator = newObject<CObject>();
    const String prefix =
        String("The object is in an invalid state (object: ") + enumerator->getDescription() +
        "): ";
    EXPECT_EQ(prefix + "end of enumeration already reached.",
              CEndOfEnumError(enumerator).getText());
    EXPECT_EQ(String("Error parsing floating point value."),
              errorTextOf<CParseError>([] { String::toDouble("x"); }));

    getStringLocalizer()->setText("peru.CEndOfEnumError.desc", "Ende der Aufz\xc3\xa4hlung");
    getStringLocalizer()->setText("peru.CDouble.parseError", "Keine Gleitkommazahl.");
    EXPECT_EQ(prefix + u"Ende der Aufz\u00e4hlung.", CEndOfEnumError(enumerator).getText());
    EXPECT_EQ(String("Keine Gleitkommazahl."),
              errorTextOf<CParseError>([] { String::toDouble("x"); }));
    // Integer errors are not localised.
    EXPECT_EQ(String("Error parsing integer."), errorTextOf<CParseError>([] { String::toInt("x"); }));
}

}  // namespace
}  // namespace peru
