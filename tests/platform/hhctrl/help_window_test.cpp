// The help window over a two-page test book: the default page with its
// contents list, a page by name, and pages and books it does not have, which
// the window itself names.
#include "hhctrl.h"

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/toplevel.h>
#include <wx/treectrl.h>

#include "support/gui_app.h"
#include "support/wx_pump.h"

namespace {

const std::string kBook = LUMI_TEST_DATA_DIR "/book.hhp";

/// The help windows on the screen, not those on their way out.
std::vector<wxHtmlHelpFrame*> helpFrames() {
    std::vector<wxHtmlHelpFrame*> frames;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<wxHtmlHelpFrame*>(window))
            if (frame->IsShown() && !frame->IsBeingDeleted() &&
                !wxTheApp->IsScheduledForDestruction(frame))
                frames.push_back(frame);
    return frames;
}

wxHtmlHelpFrame* helpFrame() {
    std::vector<wxHtmlHelpFrame*> frames = helpFrames();
    return frames.empty() ? nullptr : frames[0];
}

wxHtmlWindow* shownPage() {
    wxHtmlHelpFrame* frame = helpFrame();
    return frame && frame->GetHelpWindow() ? frame->GetHelpWindow()->GetHtmlWindow() : nullptr;
}

/// The text of the contents list's entries, one a line.
std::string contentsEntries() {
    std::string entries;
    std::deque<wxWindow*> pending{helpFrame()};
    while (!pending.empty()) {
        wxWindow* window = pending.front();
        pending.pop_front();
        if (auto* tree = dynamic_cast<wxTreeCtrl*>(window)) {
            tree->ExpandAll();
            for (wxTreeItemId item = tree->GetFirstVisibleItem(); item.IsOk();
                 item = tree->GetNextVisible(item))
                entries += tree->GetItemText(item).utf8_string() + "\n";
            return entries;
        }
        for (wxWindow* child : window->GetChildren())
            pending.push_back(child);
    }
    return entries;
}

std::string pageText() { return shownPage()->ToText().utf8_string(); }

bool opened(const char* page) { return shownPage() && shownPage()->GetOpenedPage().EndsWith(page); }

class CHelpWindowTest : public lumi_test::CGuiTest {};

TEST_F(CHelpWindowTest, ShowsTheDefaultPageWithTheContentsAndPagesByName) {
    ASSERT_EQ(hhctrl_display_topic(kBook.c_str(), nullptr), HHCTRL_OK);
    ASSERT_TRUE(peru::testing::pumpUntil([] { return opened("start.htm"); }));
    // The page is read as HTML: its title names the window, its tags are not shown.
    EXPECT_EQ(helpFrame()->GetTitle(), "Help: Start");
    EXPECT_EQ(pageText().find("<h1>"), std::string::npos) << pageText();
    EXPECT_EQ(contentsEntries(), "Test book\nStart\nSecond\n");

    ASSERT_EQ(hhctrl_display_topic(kBook.c_str(), "second.htm#end"), HHCTRL_OK);
    EXPECT_TRUE(peru::testing::pumpUntil([] { return opened("second.htm"); }));
    EXPECT_NE(pageText().find("The second page."), std::string::npos);
    EXPECT_EQ(helpFrame()->GetTitle(), "Help: Second");
    EXPECT_EQ(helpFrames().size(), 1u) << "one window for every page";
}

TEST_F(CHelpWindowTest, APageTheBookLacksIsNamedInTheWindow) {
    const struct {
        const char* page;
        const char* named;
    } cases[] = {
        {"missing.htm", "missing.htm"},
        // Characters that are not in a file name, and a way out of the book's folder.
        {"a:b*?.htm", "a:b*?.htm"},
        {"tab\there.htm", "tab\xEF\xBF\xBDhere.htm"},
        {"../hhctrl/start.htm", "../hhctrl/start.htm"},
        {"<b>bold</b>.htm", "<b>bold</b>.htm"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hhctrl_display_topic(kBook.c_str(), c.page), HHCTRL_E_NO_PAGE) << c.page;
        ASSERT_TRUE(shownPage()) << c.page;
        EXPECT_NE(pageText().find(std::string("The help has no page for \"") + c.named + "\"."),
                  std::string::npos)
            << pageText();
    }
    // The book's default page again.
    EXPECT_EQ(hhctrl_display_topic(kBook.c_str(), ""), HHCTRL_OK);
    EXPECT_TRUE(peru::testing::pumpUntil([] { return opened("start.htm"); }));
}

TEST_F(CHelpWindowTest, ABookThatCannotBeReadIsNamedInTheWindow) {
    const std::string missing = LUMI_TEST_DATA_DIR "/no-such-book.hhp";
    EXPECT_EQ(hhctrl_display_topic(missing.c_str(), "start.htm"), HHCTRL_E_NO_BOOK);
    ASSERT_TRUE(shownPage());
    EXPECT_NE(pageText().find("The help book " + missing + " cannot be read."), std::string::npos)
        << pageText();
    EXPECT_EQ(hhctrl_display_topic(nullptr, "start.htm"), HHCTRL_E_INVALID_ARG);
    EXPECT_EQ(hhctrl_display_topic("", nullptr), HHCTRL_E_INVALID_ARG);
    EXPECT_STREQ(hhctrl_strerror(HHCTRL_E_NO_PAGE), "The help book has no such page");
    // The real book again.
    EXPECT_EQ(hhctrl_display_topic(kBook.c_str(), "start.htm"), HHCTRL_OK);
}

}  // namespace
