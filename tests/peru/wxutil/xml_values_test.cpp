// Number attributes and toolkit value nodes: the same texts under "C" and a
// German locale (set after the toolkit started, since GTK sets the locale).
#include "peru/wxutil/xml_values.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <wx/brush.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/pen.h>
#include <wx/xml/xml.h>

#include "peru/parse_error.h"
#include "peru/wxutil/wx_error.h"
#include "peru/wxutil/xml_attributes.h"
#include "peru/wxutil/xml_nodes.h"
#include "support/error_text.h"
#include "support/gui_app.h"
#include "support/locale_gui_test.h"
#include "support/string_printer.h"

namespace wxutil {
namespace {

// Writes numbers, fonts, colours and file names into XML nodes held in memory and reads them back,
// so a text format and its parser are checked as a pair. The number tests run once per locale
// through the parameterized fixture; the node tests run once in a plain GUI fixture. The readers
// report success by their return value and put the result in a reference argument, which the tests
// often preset to tell "left alone" from "overwritten".
class XmlValuesTest : public lumi_test::CLocaleGuiTest {};

TEST_P(XmlValuesTest, DoublesWriteWithAPoint) {
    // The texts match six significant digits with trailing zeros dropped: 1234567 has seven
    // digits, so it turns into 1.23457e+06 and loses its last one. Doubles stored this way come
    // back only to that precision.
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.5, "0.5"},
                 {0.1234567, "0.123457"},
                 {12.0, "12"},
                 {-1.5e20, "-1.5e+20"},
                 {1234567, "1.23457e+06"}};
    wxXmlNode node(wxXML_ELEMENT_NODE, "n");
    for (const auto& c : cases) {
        setXmlAttributeDouble(&node, "v", c.value);
        EXPECT_EQ(node.GetAttribute("v"), c.text) << c.value;
    }
}

TEST_P(XmlValuesTest, ParseDouble) {
    // A bound of -1 means no bound, as -3 passes unchanged with both at -1. A number outside a
    // real bound is clamped and still counts as success: 7 with minimum 10 gives 10 and true.
    // Either a comma or a point is accepted under both locales, while trailing characters, nan,
    // inf and numbers too large for a double are refused.
    const struct {
        const char* text;
        double minimum, maximum;
        double value;
        bool ok;
    } cases[] = {
        {"1,5", -1, -1, 1.5, true},   {"1.5", -1, -1, 1.5, true}, {"abc", -1, -1, 0, false},
        {"7", 10, -1, 10, true},      {"7", -1, 5, 5, true},      {"-3", -1, -1, -3, true},
        {"nan", -1, -1, 0, false},    {"inf", -1, -1, 0, false},  {"1e400", -1, -1, 0, false},
        {"-1e400", -1, -1, 0, false}, {"", -1, -1, 0, false},     {"2x", -1, -1, 0, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // 99 is none of the expected values, so a refused text must really have written 0 to the
        // output.
        double value = 99;
        EXPECT_EQ(parseDouble(cases[i].text, value, cases[i].minimum, cases[i].maximum),
                  cases[i].ok)
            << i;
        EXPECT_EQ(value, cases[i].value) << i;
    }
    wxXmlNode node(wxXML_ELEMENT_NODE, "n");
    node.AddAttribute("empty", "");
    double kept = 4;
    // Unlike parseDouble, which sets 0 for an empty text, the attribute reader leaves the caller's
    // value alone for an empty or missing attribute.
    EXPECT_FALSE(getXmlAttributeDouble(&node, "empty", kept));
    EXPECT_FALSE(getXmlAttributeDouble(&node, "missing", kept));
    EXPECT_EQ(kept, 4);
}

INSTANTIATE_TEST_SUITE_P(Locales, XmlValuesTest, ::testing::Values("C", "de_DE.UTF-8"));

class XmlNodesTest : public lumi_test::CGuiTest {};

TEST_F(XmlNodesTest, IntegerAndBooleanAttributes) {
    wxXmlNode node(wxXML_ELEMENT_NODE, "n");
    node.AddAttribute("px", "12px");
    node.AddAttribute("empty", "");
    node.AddAttribute("big", "9223372036854775807");
    node.AddAttribute("tail", "12x");
    node.AddAttribute("upper", "TRUE");
    node.AddAttribute("yes", "yes");
    long number = 5;
    // The long reader fails on trailing characters yet still stores the leading number, and an
    // empty text stores 0; a missing attribute, by contrast, keeps the old value. A caller that
    // wants a default must look at the return value, not at the number.
    EXPECT_FALSE(getXmlAttributeLong(&node, "px", number));
    EXPECT_EQ(number, 12);
    EXPECT_FALSE(getXmlAttributeLong(&node, "empty", number));
    EXPECT_EQ(number, 0);
    number = 5;
    EXPECT_FALSE(getXmlAttributeLong(&node, "missing", number));
    EXPECT_EQ(number, 5);

    int64_t wide = 0;
    EXPECT_TRUE(getXmlAttributeInt64(&node, "big", wide));
    EXPECT_EQ(wide, INT64_MAX);
    // The 64-bit reader is stricter than the long one: for "12x" it throws instead of storing 12
    // and returning false.
    EXPECT_EQ(lumi_test::errorTextOf<peru::CParseError>(
                  [&] { getXmlAttributeInt64(&node, "tail", wide); }),
              "Error parsing integer.");
    setXmlInt64Attribute(&node, "written", -9000000000);
    EXPECT_EQ(node.GetAttribute("written"), "-9000000000");

    bool flag = false;
    EXPECT_TRUE(readBoolAttribute(&node, "upper", flag));
    EXPECT_TRUE(flag);
    // The flag is still true from the read before, so this shows that a present but unrecognised
    // text clears it.
    EXPECT_FALSE(readBoolAttribute(&node, "yes", flag));
    EXPECT_FALSE(flag);
}

TEST_F(XmlNodesTest, FindingAndAddingChildren) {
    wxXmlNode parent(wxXML_ELEMENT_NODE, "p");
    wxXmlNode* child = addXmlChild(&parent, "Color");
    wxXmlNode* data = addXmlCDataChild(&parent, "data");
    EXPECT_EQ(data->GetType(), wxXML_CDATA_SECTION_NODE);
    // This lookup ignores case and also finds the CDATA child, in contrast to findXmlChild, which
    // is case-sensitive and skips text nodes.
    EXPECT_EQ(findChildNode(&parent, "color"), child);
    EXPECT_EQ(findChildNode(&parent, "DATA"), data);
    EXPECT_EQ(findChildNode(&parent, "none"), nullptr);
    wxString text = "kept";
    EXPECT_FALSE(readAttribute(child, "missing", text));
    EXPECT_EQ(text, "kept");
}

TEST_F(XmlNodesTest, ToolkitValuesRoundTrip) {
    wxXmlNode parent(wxXML_ELEMENT_NODE, "p");
    writeColour(&parent, "colour", wxColour(1, 2, 3, 4));
    writeBrush(&parent, "brush", wxBrush(wxColour(5, 6, 7), wxBRUSHSTYLE_BDIAGONAL_HATCH));
    writePen(&parent, "pen", wxPen(wxColour(8, 9, 10), 3, wxPENSTYLE_DOT));
    const wxFont font(wxFontInfo(17).FaceName("DejaVu Sans").Bold().Underlined().Italic());
    writeFont(&parent, "font", font);
    writeIntPoint(&parent, "at", wxPoint(-3, 4));
    writeFileNameNode(&parent, "file", wxFileName("/tmp/pictures", "a.png"));
    writeFileNameNode(&parent, "bare", wxFileName("", "b.png"));

    wxColour colour;
    ASSERT_TRUE(readColour(&parent, "COLOUR", colour));
    EXPECT_EQ(colour, wxColour(1, 2, 3, 4));
    wxBrush brush;
    ASSERT_TRUE(readBrush(&parent, "brush", brush));
    EXPECT_EQ(brush.GetColour(), wxColour(5, 6, 7));
    EXPECT_EQ(brush.GetStyle(), wxBRUSHSTYLE_BDIAGONAL_HATCH);
    wxPen pen;
    ASSERT_TRUE(readPen(&parent, "pen", pen));
    EXPECT_EQ(pen.GetWidth(), 3);
    EXPECT_EQ(pen.GetStyle(), wxPENSTYLE_DOT);
    wxFont read = *wxNORMAL_FONT;
    ASSERT_TRUE(readFont(&parent, "font", read));
    EXPECT_EQ(read.GetFaceName(), "DejaVu Sans");
    EXPECT_EQ(read.GetPointSize(), 17);
    EXPECT_EQ(read.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(read.GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_TRUE(read.GetUnderlined());
    wxPoint at;
    ASSERT_TRUE(readIntPoint(&parent, "at", at));
    EXPECT_EQ(at, wxPoint(-3, 4));
    wxFileName file;
    ASSERT_TRUE(readFileNameNode(&parent, "file", file));
    EXPECT_EQ(file.GetFullPath(), "/tmp/pictures/a.png");
    const wxXmlNode* bare = findChildNode(&parent, "bare");
    // An empty folder is written as no path attribute at all rather than as an empty one.
    EXPECT_FALSE(bare->HasAttribute("path"));
    EXPECT_EQ(bare->GetAttribute("name"), "b.png");
}

TEST_F(XmlNodesTest, PartialAndBadNodes) {
    wxXmlNode parent(wxXML_ELEMENT_NODE, "p");
    wxXmlNode* red = addXmlChild(&parent, "colour");
    red->AddAttribute("red", "255");
    // Blue is preset to show that absent channels become 0 instead of keeping the caller's colour:
    // (0, 0, 255) turns into (255, 0, 0, 0).
    wxColour colour = *wxBLUE;
    ASSERT_TRUE(readColour(&parent, "colour", colour));
    EXPECT_EQ(colour, wxColour(255, 0, 0, 0));  // no alpha: transparent

    // Values the toolkit would refuse leave the font as it was.
    wxXmlNode* bad = addXmlChild(&parent, "font");
    bad->AddAttribute("pointsize", "-4");
    bad->AddAttribute("style", "12345");
    bad->AddAttribute("weight", "1e9");
    wxFont font(wxFontInfo(11));
    // The read still succeeds although its values are unusable: the return value tells that the
    // node was found, not that anything was taken from it.
    ASSERT_TRUE(readFont(&parent, "font", font));
    EXPECT_EQ(font.GetPointSize(), 11);
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);

    wxPoint kept(7, 8);
    EXPECT_FALSE(readIntPoint(&parent, "none", kept));
    EXPECT_EQ(kept, wxPoint(7, 8));
}

TEST_F(XmlNodesTest, FileNamesFromDamagedFiles) {
    // A name is written apart from its path: a separator in it is damage, read
    // as the toolkit's error and never reaching the toolkit's own check.
    const std::string longName(4096, 'n');
    // Both long texts come to 4096 characters, the slash included, and must be neither cut nor
    // refused for their length alone.
    const std::string longPath = "/" + std::string(4095, 'p');
    struct SCase {
        std::string path, name;
        std::string fullPath;  // empty: refused
    };
    const SCase cases[] = {
        {"/tmp", "a/b", ""},
        {"", "/etc/passwd", ""},
        {"/tmp", "dir/", ""},
        {"/tmp", "../x", ""},
        {"/tmp", longName + "/x", ""},
        {"/tmp", "a\\b", "/tmp/a\\b"},
        // A folder written on another system is a folder name here.
        {"C:\\pictures", "a.png", "C:\\pictures/a.png"},
        {"/tmp", "..", "/tmp/.."},
        {"/tmp/pictures", "", "/tmp/pictures/"},
        {"/tmp", longName, "/tmp/" + longName},
        {longPath, "a.png", longPath + "/a.png"},
    };
    // The count is taken before the loop and compared after it, so an assertion in any case,
    // refused or accepted, shows up at the end.
    const int assertions = lumi_test::failedAssertions();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        wxXmlNode parent(wxXML_ELEMENT_NODE, "p");
        wxXmlNode* node = addXmlChild(&parent, "filename");
        node->AddAttribute("path", wxString::FromUTF8(c.path));
        node->AddAttribute("name", wxString::FromUTF8(c.name));
        // A recognisable old name lets the refused cases prove that the output is untouched when
        // the reader throws.
        wxFileName file("/kept", "old.png");
        if (c.fullPath.empty()) {
            const std::string message = "The file name \"" + c.name + "\" holds a path.";
            EXPECT_EQ(lumi_test::errorTextOf<CWXError>(
                          [&] { readFileNameNode(&parent, "filename", file); }),
                      peru::String::fromUTF8(message.data(), int(message.size())))
                << i;
            EXPECT_EQ(file.GetFullPath(), "/kept/old.png") << i;
        } else {
            ASSERT_TRUE(readFileNameNode(&parent, "filename", file)) << i;
            EXPECT_EQ(file.GetFullPath().utf8_string(), c.fullPath) << i;
        }
    }
    EXPECT_EQ(lumi_test::failedAssertions(), assertions);
}

TEST(CWXErrorTest, CarriesTheMessage) {
    const CWXError error("CircleTypeToXml. Unknwown type");
    EXPECT_EQ(error.getText(), "CircleTypeToXml. Unknwown type");
    EXPECT_EQ(error.getMessage(), "CircleTypeToXml. Unknwown type");
    // The clone is held by its base type, so the cast shows that copying keeps the concrete class
    // and not just the text.
    peru::P<peru::CException> copy = error.clone();
    ASSERT_NE(dynamic_cast<CWXError*>(copy.get()), nullptr);
    EXPECT_EQ(copy->getText(), error.getText());
    EXPECT_EQ(copy->getType(), error.getType());
}

}  // namespace
}  // namespace wxutil
