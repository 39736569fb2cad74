// Menu pages: the XML form, lenient attribute reading and the extra data.
#include "authed/data/page.h"

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include "graphics/base64_resources.h"

namespace authed::data {
namespace {

// The page is written into a bare element and read back into a fresh CPage through the same store,
// so every value expected from read has travelled through the XML. The usage and main attributes
// are also checked as literal text, because an error made alike in writing and reading would
// survive the round trip.
TEST(CPageTest, RoundTripsEveryField) {
    CPage page;
    page.setName("Kapitel ä");
    page.setTextId("menu.chapters");
    page.setMain(true);
    page.setModified(true);
    page.setUsage(kUsageChapter);
    page.getExtraData()->setString("note", "eins");
    // The movie range goes in under string keys of the document's XDatas but comes back through
    // getMovieStart, getMovieEnd and getMovieIndex. The values 3, 6 and 2 differ, so a swapped key
    // shows up.
    page.getDocument()->getXDatas()->setInt("moviestart", 3);
    page.getDocument()->getXDatas()->setInt("movieend", 6);
    page.getDocument()->getXDatas()->setInt("movieindex", 2);
    page.getMusic()->setFileName(wxFileName("/music/Lied.mp3"));

    wxXmlNode node(wxXML_ELEMENT_NODE, "page");
    peru::P<graphics::CBase64Resources> store = peru::newObject<graphics::CBase64Resources>();
    page.writeXml(&node, store);
    EXPECT_EQ(node.GetAttribute("usage"), "chapter");
    EXPECT_EQ(node.GetAttribute("main"), "true");

    CPage read;
    read.readXml(&node, store);
    EXPECT_EQ(read.getName(), page.getName());
    EXPECT_EQ(read.getTextId(), "menu.chapters");
    EXPECT_TRUE(read.isMain());
    EXPECT_TRUE(read.isModified());
    EXPECT_EQ(read.getUsage(), kUsageChapter);
    EXPECT_EQ(read.getMovieStart(), 3);
    EXPECT_EQ(read.getMovieEnd(), 6);
    EXPECT_EQ(read.getMovieIndex(), 2);
    // Comparing the whole key list also proves that the three movie keys of the document do not
    // leak into the page's own extra data.
    EXPECT_EQ(read.getExtraData()->getKeys(), std::vector<wxString>{"note"});
    EXPECT_EQ(read.getMusic()->getFileName().GetFullPath(), "/music/Lied.mp3");
}

TEST(CPageTest, EmptyPageWritesNoNameAndNoExtraData) {
    wxXmlNode node(wxXML_ELEMENT_NODE, "page");
    peru::P<graphics::CBase64Resources> store = peru::newObject<graphics::CBase64Resources>();
    CPage().writeXml(&node, store);
    // An empty name leaves its attribute out altogether, while the other attributes are written
    // with their default values.
    EXPECT_FALSE(node.HasAttribute("name"));
    EXPECT_EQ(node.GetAttribute("usage"), "none");
    EXPECT_EQ(node.GetAttribute("main"), "false");
    EXPECT_EQ(node.GetAttribute("modified"), "false");
    EXPECT_TRUE(node.HasAttribute("textid")) << "written even when empty";
    std::vector<wxString> children;
    for (const wxXmlNode* child = node.GetChildren(); child; child = child->GetNext())
        children.push_back(child->GetName());
    // The comparison is exact, so it fixes the order of the children as well as the absence of any
    // element for the empty extra data.
    EXPECT_EQ(children, (std::vector<wxString>{"finished-files", "document", "music"}));
}

// Case is ignored for main, and text other than true or false, such as "yes", reads as false. An
// unknown usage becomes kUsageNone, but an empty or absent one keeps the value the page already
// had.
TEST(CPageTest, ReadsAttributesLeniently) {
    const struct {
        const char* main;
        const char* usage;
        bool expectedMain;
        int32_t expectedUsage;
    } cases[] = {{"TRUE", "submenu", true, kUsageSubMenu}, {"yes", "", false, kUsageMainMenu},
                 {nullptr, "sideways", true, kUsageNone},  {"False", nullptr, false, kUsageMainMenu}};
    for (const auto& c : cases) {
        CPage page;
        // These values differ from those of a new page, which is the only way to tell an attribute
        // that was left alone from one that was reset.
        page.setName("kept");
        page.setMain(true);
        page.setUsage(kUsageMainMenu);
        wxXmlNode node(wxXML_ELEMENT_NODE, "page");
        // A null entry leaves the attribute out, which is a different case from the empty string
        // that is added as it stands.
        if (c.main) node.AddAttribute("main", c.main);
        if (c.usage) node.AddAttribute("usage", c.usage);
        page.readXml(&node, nullptr);
        EXPECT_EQ(page.isMain(), c.expectedMain) << (c.main ? c.main : "(none)");
        EXPECT_EQ(page.getUsage(), c.expectedUsage) << (c.usage ? c.usage : "(none)");
        EXPECT_EQ(page.getName(), "kept");
    }
}

}  // namespace
}  // namespace authed::data
