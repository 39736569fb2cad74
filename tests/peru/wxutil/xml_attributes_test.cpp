// XML node attributes and children.
#include "peru/wxutil/xml_attributes.h"

#include <clocale>
#include <memory>

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include "peru/parse_error.h"

namespace wxutil {
namespace {

// Works on nodes built in memory: attributes are set as text or typed values and read back through
// getters that take a default, and children are appended and then searched by name. The default
// serves for a missing attribute; what a malformed text gives depends on the type, from 0 for
// integers to an exception for doubles.
TEST(XmlAttributesTest, TextsAndBooleans) {
    wxXmlNode node(wxXML_ELEMENT_NODE, "clip");
    setXmlAttribute(&node, "name", "a");
    setXmlAttribute(&node, "name", "b");
    EXPECT_EQ(getXmlAttribute(&node, "name", "-"), "b");
    setXmlAttribute(&node, "name", "");  // removes it
    EXPECT_FALSE(node.HasAttribute("name"));
    EXPECT_EQ(getXmlAttribute(&node, "name", "-"), "-");

    setXmlBoolAttribute(&node, "on", true);
    EXPECT_EQ(getXmlAttribute(&node, "on", ""), "true");
    struct {
        const char* value;
        bool expected;
    } cases[] = {{"true", true}, {"TRUE", true}, {"yes", false}, {"1", false}, {"false", false}};
    for (const auto& test : cases) {
        setXmlAttribute(&node, "on", test.value);
        // The default is the opposite of what is expected, so a getter that fell back to it would
        // fail the check.
        EXPECT_EQ(getXmlBoolAttribute(&node, "on", !test.expected), test.expected) << test.value;
    }
    EXPECT_TRUE(getXmlBoolAttribute(&node, "missing", true));
    EXPECT_FALSE(getXmlBoolAttribute(&node, "missing", false));
}

TEST(XmlAttributesTest, Integers) {
    wxXmlNode node(wxXML_ELEMENT_NODE, "clip");
    setXmlIntAttribute(&node, "n", -42);
    EXPECT_EQ(getXmlAttribute(&node, "n", ""), "-42");
    // Leading blanks are skipped, reading stops at the first non-digit, and numbers out of range
    // are held at the nearest int limit. "abc" gives 0 and not the default 5.
    struct {
        const char* value;
        int expected;
    } cases[] = {{"-42", -42},
                 {"abc", 0},
                 {"12px", 12},
                 {" 7", 7},
                 {"99999999999999999999", 2147483647},
                 {"-99999999999", -2147483647 - 1}};
    for (const auto& test : cases) {
        setXmlAttribute(&node, "n", test.value);
        EXPECT_EQ(getXmlIntAttribute(&node, "n", 5), test.expected) << test.value;
    }
    EXPECT_EQ(getXmlIntAttribute(&node, "missing", 5), 5);
}

TEST(XmlAttributesTest, DoublesIgnoreTheLocale) {
    wxXmlNode node(wxXML_ELEMENT_NODE, "clip");
    // The text is copied because the next setlocale call may overwrite what the returned pointer
    // refers to.
    std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // when it exists: "," would be its point
    setXmlAttribute(&node, "x", "0.25");
    EXPECT_EQ(getXmlDoubleAttribute(&node, "x", 1), 0.25);
    EXPECT_EQ(getXmlDoubleAttribute(&node, "missing", 0.5), 0.5);
    EXPECT_EQ(getXmlDoubleAttribute(&node, "missing", 0.123456789), 0.123457);  // "%g"
    setXmlAttribute(&node, "x", "abc");
    EXPECT_THROW(getXmlDoubleAttribute(&node, "x", 1), peru::CParseError);
    std::setlocale(LC_NUMERIC, previous.c_str());
}

TEST(XmlAttributesTest, Children) {
    wxXmlNode root(wxXML_ELEMENT_NODE, "project");
    // Appended nodes belong to the root, which deletes them with itself; that is why they are made
    // with new and not deleted here.
    appendXmlChild(&root, new wxXmlNode(wxXML_TEXT_NODE, "clip", "text"));
    auto* first = new wxXmlNode(wxXML_ELEMENT_NODE, "clip");
    appendXmlChild(&root, first);
    auto* other = new wxXmlNode(wxXML_ELEMENT_NODE, "sound");
    appendXmlChild(&root, other);
    auto* second = new wxXmlNode(wxXML_ELEMENT_NODE, "clip");
    appendXmlChild(&root, second);
    EXPECT_EQ(second->GetParent(), &root);
    EXPECT_EQ(other->GetNext(), second);

    EXPECT_EQ(findXmlChild(&root, "clip"), first);  // the text node does not count
    EXPECT_EQ(findXmlChild(&root, "Clip"), nullptr);
    // The entry already present shows that matches are appended and the vector is not cleared.
    std::vector<wxXmlNode*> found = {nullptr};
    findXmlChildren(&root, "clip", found);
    EXPECT_EQ(found, (std::vector<wxXmlNode*>{nullptr, first, second}));
    found.clear();
    // An empty name matches every element, still leaving out text nodes.
    findXmlChildren(&root, "", found);
    EXPECT_EQ(found, (std::vector<wxXmlNode*>{first, other, second}));
}

}  // namespace
}  // namespace wxutil
