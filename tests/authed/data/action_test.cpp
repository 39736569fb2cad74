// Menu actions: texts in any case, the XML form and the descriptions.
#include "authed/data/action.h"

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include "peru/exception.h"
#include "support/error_text.h"

namespace authed::data {
namespace {

TEST(CActionTest, NewActionWritesItsDefaults) {
    wxXmlNode node(wxXML_ELEMENT_NODE, "action");
    node.AddAttribute("page", "stale");
    CAction().writeXml(&node);
    EXPECT_FALSE(node.HasAttribute("page"));
    EXPECT_EQ(node.GetAttribute("type"), "undefined");
    EXPECT_EQ(node.GetAttribute("movie-id"), "0");
    EXPECT_EQ(node.GetAttribute("chapter"), "0");
    EXPECT_EQ(node.GetAttribute("change-page"), "go-back");
}

TEST(CActionTest, RoundTripsEveryField) {
    const struct {
        int32_t type, changePage, movieId, chapter;
        const char* page;
    } cases[] = {{1, 2, 0, 0, "Kapitel ä"}, {2, 1, 41701, 3, ""}, {3, 0, 7, 0, ""}};
    for (const auto& c : cases) {
        CAction action;
        action.setType(c.type);
        action.setChangePageType(c.changePage);
        action.setMovieId(c.movieId);
        action.setChapter(c.chapter);
        action.setPage(wxString::FromUTF8(c.page));
        wxXmlNode node(wxXML_ELEMENT_NODE, "action");
        action.writeXml(&node);
        CAction read;
        read.readXml(&node);
        EXPECT_EQ(read.getType(), c.type);
        EXPECT_EQ(read.getChangePageType(), c.changePage);
        EXPECT_EQ(read.getMovieId(), c.movieId);
        EXPECT_EQ(read.getChapter(), c.chapter);
        EXPECT_EQ(read.getPage(), wxString::FromUTF8(c.page));
        CAction copy;
        copy.assign(read);
        EXPECT_EQ(copy.getDisplayText(), read.getDisplayText());
    }
}

TEST(CActionTest, ReadsTextsInAnyCase) {
    const struct {
        const char* type;
        const char* changePage;
        int32_t readType, readChangePage;
    } cases[] = {
        {"PLAY-ALL", "", 3, 1},
        {"Change-Page", "GoTo-Page", 1, 2},
        {"jump", "goto-MAINPAGE", 2, 0},  // unknown type: unchanged (2)
        {"", "", 2, 1},
    };
    for (const auto& c : cases) {
        wxXmlNode node(wxXML_ELEMENT_NODE, "action");
        node.AddAttribute("type", c.type);
        node.AddAttribute("change-page", c.changePage);
        node.AddAttribute("movie-id", "x12");
        CAction action;
        action.setType(2);
        action.setMovieId(5);
        action.readXml(&node);
        EXPECT_EQ(action.getType(), c.readType) << c.type;
        EXPECT_EQ(action.getChangePageType(), c.readChangePage) << c.changePage;
        EXPECT_EQ(action.getMovieId(), 5) << "a non-number keeps the id";
    }
    wxXmlNode bad(wxXML_ELEMENT_NODE, "action");
    bad.AddAttribute("change-page", "sideways");
    EXPECT_EQ(lumi_test::errorTextOf<peru::CException>([&] { CAction().readXml(&bad); }),
              peru::String("Unknown Change page type"));
}

TEST(CActionTest, OutOfRangeValuesRaiseOnWriting) {
    CAction action;
    action.setType(4);
    wxXmlNode node(wxXML_ELEMENT_NODE, "action");
    EXPECT_EQ(lumi_test::errorTextOf<peru::CException>([&] { action.writeXml(&node); }),
              peru::String("Unknown Action type"));
    action.setType(1);
    action.setChangePageType(-1);
    EXPECT_EQ(lumi_test::errorTextOf<peru::CException>([&] { action.writeXml(&node); }),
              peru::String("Unknown Change page type"));
    EXPECT_EQ(action.getDisplayText(), "");
}

TEST(CActionTest, DisplayTexts) {
    const struct {
        int32_t type, changePage;
        const char* page;
        const char* text;
    } cases[] = {
        {0, 1, "", "Undefined"},         {1, 0, "", "Goto mainpage"},
        {1, 1, "", "Go back"},           {1, 2, "", "Goto page"},
        {1, 2, "Extras", "Goto page 'Extras'"}, {2, 1, "", "Play Movie"},
        {3, 1, "", "Play All"},          {9, 1, "", ""},
    };
    for (const auto& c : cases) {
        CAction action;
        action.setType(c.type);
        action.setChangePageType(c.changePage);
        action.setPage(c.page);
        EXPECT_EQ(action.getDisplayText(), c.text) << c.type << "/" << c.changePage;
    }
}

}  // namespace
}  // namespace authed::data
