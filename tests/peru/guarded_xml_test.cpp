// The guarded XML entry: what it refuses before TinyXML sees it (bytes that
// make TinyXML read outside the text, nesting that overflows its recursion,
// attribute counts that make it quadratic) and that it parses everything else
// as TinyXML alone does.
#include "peru/guarded_xml.h"

#include <string>

#include <gtest/gtest.h>

#include "peru/parse_error.h"

namespace peru {
namespace {

std::string nested(int depth, const std::string& open = "<a>") {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    return text;
}

std::string withAttributes(int count) {
    std::string text = "<a";
    for (int i = 0; i < count; ++i)
        text += " b" + std::to_string(i) + "=\"\"";
    return text + "/>";
}

/// `elements` elements of `count` attributes, each on a line of its own.
std::string manyWithAttributes(int elements, int count) {
    std::string text = "<r>";
    for (int i = 0; i < elements; ++i)
        text += "\n" + withAttributes(count);
    return text + "</r>";
}

TEST(GuardedXmlTest, RefusesWhatTinyXmlCannotReadSafelyAndNamesTheLine) {
    struct SCase {
        std::string bytes;
        int row;  // 0: accepted
    } cases[] = {
        {"<r>gr\xC3\xBC\xC3\x9F</r>", 0},
        {"<r>\ngr\xC3", 2},                             // cut off at the end
        {"<r a=\"\xE2\x82\"/>", 1},                      // cut off inside
        {"<r>\n\n\xC0\xAF</r>", 3},                     // overlong
        {std::string("<r>\0</r>", 8), 1},               // NUL byte
        {nested(kMaxXmlNesting), 0},
        {"\n" + nested(kMaxXmlNesting + 1), 2},
        {nested(100000), 1},
        {nested(kMaxXmlNesting + 1, "<a/><a x='>'><!-- </a> --><![CDATA[</a>]]>"), 1},
        {withAttributes(kMaxXmlAttributes), 0},
        {withAttributes(kMaxXmlAttributes + 1), 1},
        // Elements within the limit add up: the fourth of 1100 attributes
        // (on line 5) takes the document past its attribute budget.
        {manyWithAttributes(3, 1100), 0},
        {manyWithAttributes(4, 1100), 5},
        // Small elements cost no more than their own parsing: never counted.
        {manyWithAttributes(400, xmlscreen::kFreeAttributes), 0},
        // A declaration's quoted values may hide '>' and "</a>" from a
        // careless scan: the nesting after it still counts.
        {"<a><?xml version='>' encoding=\"</a></a>\"?>" + nested(kMaxXmlNesting), 1},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r/>", 0},
        {"<?xml version=\"1.\xC3\xA9\"?><r/>", 1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        TiXmlDocument document;
        int row = -1;
        bool parsed = parseXmlGuarded(document, cases[i].bytes, TIXML_ENCODING_UTF8, row);
        EXPECT_EQ(cases[i].row == 0, parsed) << "case " << i;
        EXPECT_EQ(cases[i].row, row) << "case " << i;
    }
}

TEST(GuardedXmlTest, ParsesAcceptedTextExactlyAsTinyXmlDoes) {
    const std::string text =
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!DOCTYPE r>\n<r a='1' b=\"&lt;&#x41;\">\n"
        "  <k name=\"gr\xC3\xBC\xC3\x9F\">  two   words </k><!-- note --><e/>\n"
        "  <![CDATA[<raw>]]></r>";
    TiXmlDocument guarded, plain;
    int row = 0;
    ASSERT_TRUE(parseXmlGuarded(guarded, text, TIXML_DEFAULT_ENCODING, row));
    plain.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    ASSERT_FALSE(plain.Error());
    TiXmlPrinter guardedPrinter, plainPrinter;
    guarded.Accept(&guardedPrinter);
    plain.Accept(&plainPrinter);
    EXPECT_EQ(std::string(plainPrinter.CStr()), guardedPrinter.CStr());
    EXPECT_EQ(std::string("<A"), guarded.FirstChildElement("r")->Attribute("b"));
}

TEST(GuardedXmlTest, TinyXmlErrorsKeepTheirLine) {
    TiXmlDocument document;
    int row = 0;
    EXPECT_FALSE(parseXmlGuarded(document, "<r>\n\n<a></b></r>", TIXML_ENCODING_UTF8, row));
    EXPECT_EQ(3, row);
}

TEST(GuardedXmlTest, TheParseErrorNamesFileAndLine) {
    for (int row : {0, 7}) {
        try {
            raiseXmlParseError(String("/tmp/x.xml"), row);
        } catch (const CParseError& error) {
            EXPECT_EQ(String(row ? "XML Parse Error in file '/tmp/x.xml', line 7."
                                 : "XML Parse Error in file '/tmp/x.xml', line ?."),
                      error.getText());
        }
    }
}

}  // namespace
}  // namespace peru
