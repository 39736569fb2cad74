// Plug-in parameters: the values of every kind, the allowed integers and
// the typed errors of bad declarations.
#include "med/effects/plugin_params.h"

#include <string>

#include <gtest/gtest.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "med/core/error.h"

namespace med {
namespace {

// Reads one element the way a plug-in file's parameter is read. "Wipe" is the name that error
// messages quote. Errors from readXml pass through to the caller, which the last test needs. The
// document ends with this function, so the result may not depend on its nodes.
peru::P<CPluginParams> readParam(const std::string& element) {
    wxStringInputStream in(wxString::FromUTF8(element));
    wxXmlDocument document;
    // A helper that returns a value cannot use ASSERT, so a malformed element is only recorded
    // here.
    EXPECT_TRUE(document.Load(in)) << element;
    peru::P<CPluginParams> params = CPluginParams::create();
    params->readXml("Wipe", document.GetRoot());
    return params;
}

// "name=value" of every value of the set, in order.
std::string describe(const CExtraParamsImpl& set) {
    // The spelling shows the type too: floats are bare, integers have "int:" and strings have
    // quotes. A value of the wrong type therefore fails even if its number is right.
    std::string text;
    for (int i = 0; i < set.getCount(); ++i) {
        const CExtraParamsValue* value = set.getAt(i).get();
        text += value->getName().utf8_string() + "=";
        // The %g format drops trailing zeros, so 1.0 reads "1" and 0.5 stays "0.5".
        if (auto* f = dynamic_cast<const CExtraParamsFloatValue*>(value))
            text += wxString::Format("%g", f->getValue()).utf8_string();
        else if (auto* n = dynamic_cast<const CExtraParamsIntegerValue*>(value))
            text += "int:" + std::to_string(n->getValue());
        else if (auto* s = dynamic_cast<const CExtraParamsStringValue*>(value))
            text += "'" + s->getValue().utf8_string() + "'";
        text += " ";
    }
    return text;
}

TEST(CPluginParamsTest, EachKindGivesItsValues) {
    // Rows with 0 or 9 show what a number without a meaning of its own gives: the centre 0.5, 0.5
    // for fivepoints, 1 and 0 for turn, 1 and -1 for move. For fadein any number but 0 in the
    // table means true, as a string. Kind names are matched by case, so "Fivepoints" gives no
    // values, just like an unknown kind.
    struct SCase {
        const char* kind;
        int value;
        const char* expected;
    } cases[] = {
        {"fivepoints", 1, "OffsetX=0 OffsetY=1 "},
        {"fivepoints", 2, "OffsetX=1 OffsetY=1 "},
        {"fivepoints", 3, "OffsetX=0 OffsetY=0 "},
        {"fivepoints", 4, "OffsetX=1 OffsetY=0 "},
        {"fivepoints", 0, "OffsetX=0.5 OffsetY=0.5 "},
        {"turn", 1, "factor_clockwise=1 factor_horizontal=1 "},
        {"turn", 2, "factor_clockwise=-1 factor_horizontal=0 "},
        {"turn", 3, "factor_clockwise=-1 factor_horizontal=1 "},
        {"turn", 9, "factor_clockwise=1 factor_horizontal=0 "},
        {"move", 1, "factorX=0 factorY=-1 "},
        {"move", 2, "factorX=-1 factorY=-1 "},
        {"move", 3, "factorX=1 factorY=0 "},
        {"move", 4, "factorX=-1 factorY=0 "},
        {"move", 5, "factorX=1 factorY=1 "},
        {"move", 6, "factorX=0 factorY=1 "},
        {"move", 7, "factorX=-1 factorY=1 "},
        {"move", 0, "factorX=1 factorY=-1 "},
        {"clock", 1, "factor_clockwise=-1 "},
        {"clock", 2, "factor_clockwise=1 "},
        {"count", 5, "countofitems=int:5 "},
        {"size", 3, "size=int:3 "},
        {"forward", 0, "forward=int:0 "},
        {"fadein", 0, "fadein='false' "},
        {"fadein", 5, "fadein='true' "},
        {"Fivepoints", 1, ""},
        {"sparkle", 1, ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const int v = cases[i].value;
        // The number is declared as allowed and as the default, since a default outside the
        // allowed values raises an error for a known kind.
        peru::P<CPluginParams> params =
            readParam("<param values='" + std::to_string(v) + "' default='" + std::to_string(v) +
                      "'>" + cases[i].kind + "</param>");
        EXPECT_EQ(describe(*params->getValues()), cases[i].expected) << "case " << i;
    }
}

TEST(CPluginParamsTest, SelectionTakesThePlaceOfTheDefault) {
    peru::P<CPluginParams> params = readParam("<param range='1,4' default='2'>fivepoints</param>");
    // Both ends of the range belong to it.
    EXPECT_EQ(params->getValidValues(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(describe(*params->getValues()), "OffsetX=1 OffsetY=1 ");
    // Selecting 3 needs updateValues to take effect; the offsets then go from 1, 1 for the default
    // 2 to 0, 0.
    params->setSelected(3);
    params->updateValues();
    EXPECT_EQ(describe(*params->getValues()), "OffsetX=0 OffsetY=0 ");
}

TEST(CPluginParamsTest, AllowedIntegersComeFromRangeThenValues) {
    // The range is expanded first and the values follow, with duplicates kept: 1 to 3 and then 2
    // gives 1, 2, 3, 2. A range with equal ends adds nothing, so "3,3" with the value 3 gives a
    // single 3, and a reversed one adds nothing either. A range that is not two integers is
    // skipped without an error, and the values are still read. A blank before a number is
    // accepted.
    struct SCase {
        const char* attributes;
        std::vector<int> expected;
    } cases[] = {
        {"range='1,3' values='2'", {1, 2, 3, 2}},
        {"range='3,3' values='3'", {3}},
        {"range='4,1'", {}},
        {"range='1,x' values='5'", {5}},
        {"range='1,2,3' values=''", {}},
        {"values='1, 2'", {1, 2}},
        {"range='-2,0'", {-2, -1, 0}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The unknown kind lets the declaration go without a default, so only the list of integers
        // is tested.
        peru::P<CPluginParams> params =
            readParam(std::string("<param ") + cases[i].attributes + ">unknownkind</param>");
        EXPECT_EQ(params->getValidValues(), cases[i].expected) << "case " << i;
    }
}

TEST(CPluginParamsTest, BadDeclarationsRaiseTypedErrors) {
    // The XML error is for text that cannot be used: a blank after a number, an empty place
    // between commas, or a range too large to list. The animation error is for a default that is
    // not allowed: "2,2" allows nothing, so even 2 fails, and 7 lies outside 1 to 4. Its message
    // shows 2147483647, the largest int, and not the declared default.
    struct SCase {
        const char* element;
        int id;
        const char* message;
    } cases[] = {
        {"<param values='1,2 ' default='1'>turn</param>", kXmlError,
         "CPluginParams::setValidValues Animation Wipe Parameterstring could not be converted: "
         "1,2 "},
        {"<param values='1,,2' default='1'>turn</param>", kXmlError,
         "CPluginParams::setValidValues Animation Wipe Parameterstring could not be converted: "
         "1,,2"},
        {"<param range='1,2000000000' default='1'>turn</param>", kXmlError,
         "CPluginParams::setRange Animation Wipe range too large: 1,2000000000"},
        {"<param range='2,2' default='2'>move</param>", kAnimationError,
         "CPluginParams::getSelectedValue Animation Wipe invalid Default Parameter: 2147483647"},
        {"<param range='1,4' default='7'>count</param>", kAnimationError,
         "CPluginParams::getSelectedValue Animation Wipe invalid Default Parameter: 2147483647"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        try {
            // Reading alone must raise the error, because the values are worked out while the
            // element is read.
            readParam(cases[i].element);
            ADD_FAILURE() << "case " << i << " raised nothing";
        } catch (const CError& error) {
            EXPECT_EQ(error.getCode(), cases[i].id) << "case " << i;
            // Compares the characters, not the pointers. The whole text counts, including the
            // blank at the end of the first message.
            EXPECT_STREQ(error.getString(), cases[i].message) << "case " << i;
        }
    }
    // An unknown kind needs no default.
    EXPECT_EQ(readParam("<param>Move</param>")->getValues()->getCount(), 0);
}

}  // namespace
}  // namespace med
