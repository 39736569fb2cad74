// Geometry and fill nodes round-trip under "C" and a German locale (set
// after the toolkit started), and the files they make pass xmllint.
#include "graphics/xml_values.h"

#include <limits>

#include <gtest/gtest.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "graphics/geometry_printers.h"
#include "peru/wxutil/wx_error.h"
#include "support/error_text.h"
#include "support/locale_gui_test.h"
#include "support/outside_tool.h"
#include "support/string_printer.h"

namespace graphics {
namespace {

// Writes rectangles, points, margins and fills as child nodes, reads them back and compares, once
// for each locale the suite is instantiated with. A second test feeds numbers that are malformed
// or missing, and a third, which needs no locale, checks the names of the circle types and their
// error texts.
class GraphicsXmlTest : public lumi_test::CLocaleGuiTest {};

// The document takes ownership of `root` and deletes it on return, so this has to be the last use
// of the tree and of pointers into it.
std::string documentText(wxXmlNode* root) {
    wxXmlDocument document;
    document.SetRoot(root);
    wxStringOutputStream out;
    document.Save(out);
    return out.GetString().utf8_string();
}

TEST_P(GraphicsXmlTest, ValuesRoundTrip) {
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "graphic-document");
    // Four different values, so that two sides swapped in writing or reading would show.
    SMargins margins(1.5, 2.25, 3, 4);
    margins.leftFactor = 0.5;
    margins.bottomFactor = 0.125;
    const SFill fill(wxColour(10, 20, 30, 40), wxColour(50, 60, 70, 80), 2);
    writeRect(root, "bounding-box", SRect(0.5, -1.25, 100, 1e-7));
    writePoint(root, "center", SPoint(12.75, 1e6));
    writeMargins(root, "margins", margins);
    writeFill(root, "fill", fill);
    setXmlIntAttribute(root, "version", 1);

    // The rectangle was written first and is therefore the first child.
    const wxXmlNode* box = root->GetChildren();
    EXPECT_EQ(box->GetAttribute("x"), "0.5");
    EXPECT_EQ(box->GetAttribute("height"), "1e-07");

    SRect rect;
    SPoint point;
    SMargins readMargins_;
    SFill readFill_;
    // Differs from the 2 in `fill`, so the check below can tell a kept value from a read one.
    readFill_.kind = 3;
    // Written as "bounding-box": node names are found whatever their case.
    ASSERT_TRUE(readRect(root, "Bounding-Box", rect));
    ASSERT_TRUE(readPoint(root, "center", point));
    ASSERT_TRUE(readMargins(root, "margins", readMargins_));
    ASSERT_TRUE(readFill(root, "fill", readFill_));
    EXPECT_EQ(rect, SRect(0.5, -1.25, 100, 1e-7));
    EXPECT_EQ(point, SPoint(12.75, 1e6));
    EXPECT_EQ(readMargins_.top, 2.25);
    EXPECT_EQ(readMargins_.leftFactor, 0.5);
    EXPECT_EQ(readMargins_.bottomFactor, 0.125);
    EXPECT_EQ(readFill_.startColour, fill.startColour);
    EXPECT_EQ(readFill_.endColour, fill.endColour);
    EXPECT_TRUE(readFill_.ok);
    EXPECT_EQ(readFill_.kind, 3);  // not stored: kept

    // The error output is joined to the normal one, so a failure shows what the tool complained
    // about.
    const lumi_test::SToolResult lint =
        lumi_test::runTool("xmllint --noout @FILE@ 2>&1", documentText(root));
    EXPECT_EQ(lint.exitCode, 0) << lint.output;
}

TEST_P(GraphicsXmlTest, CommasAndBadNumbers) {
    wxXmlNode parent(wxXML_ELEMENT_NODE, "p");
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "rect");
    node->AddAttribute("x", "1,5");
    node->AddAttribute("y", "nan");
    // Beyond the range of a double, which ends near 1.8e308.
    node->AddAttribute("width", "1e400");
    parent.AddChild(node);
    // The nines mark what reading leaves alone: the node has no height, so that field stays 9.
    SRect rect(9, 9, 9, 9);
    ASSERT_TRUE(readRect(&parent, "rect", rect));
    EXPECT_EQ(rect, SRect(1.5, 0, 0, 9));  // bad numbers read 0; absent ones stay
    SPoint kept(3, 4);
    EXPECT_FALSE(readPoint(&parent, "point", kept));
    EXPECT_EQ(kept, SPoint(3, 4));
}

INSTANTIATE_TEST_SUITE_P(Locales, GraphicsXmlTest, ::testing::Values("C", "de_DE.UTF-8"));

TEST(CircleTypeTest, NamesAndExactErrors) {
    EXPECT_EQ(CircleTypeToXml(0), "convex");
    EXPECT_EQ(CircleTypeToXml(1), "concav");
    EXPECT_EQ(CircleTypeFromXml("Concav"), 1);
    EXPECT_EQ(CircleTypeFromXml("CONVEX"), 0);
    EXPECT_EQ(lumi_test::errorTextOf<wxutil::CWXError>([] { CircleTypeToXml(2); }),
              "CircleTypeToXml. Unknwown type");
    // The stored name has to match whole apart from case, so a longer word beginning with it is
    // refused and quoted in the message.
    EXPECT_EQ(lumi_test::errorTextOf<wxutil::CWXError>([] { CircleTypeFromXml("concave"); }),
              "CircleTypeFromXml. Unknwown type:concave");
}

}  // namespace
}  // namespace graphics
