// Tests of the quick navigator over real folders: the elements of a path,
// the colours a person sees when hovering and pressing (read from a screen
// grab), the path box with typed paths, and the sub-folder menu of a large
// folder.
#include "common/components/wx/quick_file_system_navigator_panel.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "common/components/wx/quick_file_system_navigator_item.h"
#include "common/components/wx/quick_file_system_navigator_window.h"
#include "peru/array.h"
#include "peru/cast.h"
#include "peru/i_icon_factory.h"
#include "peru/uri.h"
#include "peru/win32/file_system.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/utf8_text.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/screen_grab.h"
#include "support/temp_folder.h"

namespace common::components::wx {
namespace quick_file_system_navigator_test {
namespace {

namespace fs = std::filesystem;
using Strip = CQuickFileSystemNavigatorWindow;
using peru::P;
using peru::testing::runMainLoopFor;
using peru::testing::runMainLoopUntil;

// Turns each notification into one string, so a test can check the kind, order and number of calls
// with a single comparison. The prefix depends on whether a file system came along, and a null
// address is written as "<null>" instead of being dereferenced.
class CRecordingNavigatorListener : public IQuickFileSystemNavigatorPanelListener {
public:
    void navigate(peru::IFileSystem* fileSystem, peru::IIconFactory*, peru::IURI* uri) override {
        calls.push_back(std::string(fileSystem ? "fs:" : "typed:") +
                        (uri ? peru::win32::toUTF8Bytes(uri->getDescription()) : "<null>"));
    }
    void editRequested() override { calls.push_back("edit"); }
    std::vector<std::string> calls;
};

// Works on a real frame, because the tests move the actual mouse pointer and read colours back
// from the screen.
class CQuickFileSystemNavigatorTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        // Needed by grab, which loads its picture from a PNG file. The handler list belongs to the
        // whole process, so the check keeps later tests from adding a second one.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        m_frame = new wxFrame(nullptr, wxID_ANY, "navigator", wxPoint(0, 0), wxSize(700, 80));
        panel = new CQuickFileSystemNavigatorPanel(m_frame, wxID_ANY);
        panel->addListener(&listener);
        m_frame->Show();
        // Coordinates and screen grabs mean nothing before the frame is on screen. A failed ASSERT
        // in SetUp also keeps the test body from running.
        ASSERT_TRUE(runMainLoopUntil([this] { return m_frame->IsShownOnScreen(); }));
    }
    void TearDown() override {
        // The frame goes at the next idle time; the listener goes now.
        panel->removeListener(&listener);
        m_frame->Destroy();
        // Gives the loop the idle time in which the frame is deleted, so that it does not linger
        // over the frame of the next test.
        runMainLoopFor(std::chrono::milliseconds(20));
    }
    /// The path from the temporary folder down to `name`, as the tree gives it.
    void showPath(const std::vector<std::string>& names) {
        // Each name becomes a real folder inside the previous one and one item of the path. For
        // {"one", "two"} these are temp/one and temp/one/two. The temporary folder itself gets no
        // item, and since the strip puts an icon at index 0, the first name is element 1.
        P<peru::IArray> path;
        peru::newArray(path);
        std::string at = temp.path();
        for (const std::string& name : names) {
            at += "/" + name;
            fs::create_directories(at);
            path->add(peru::newObject<CQuickFileSystemNavigatorItem>(
                          peru::String::fromUTF8(name.c_str(), -1), fileSystem,
                          peru::getIconFactory(), peru::win32::toFileURI(at, true).get())
                          .get());
        }
        panel->navigatorPathChanged(path.get());
        // Lets the loop deliver what the path change queued before a test reads the rectangles of
        // the elements.
        runMainLoopFor(std::chrono::milliseconds(100));
    }
    // The pointer is borrowed from the strip's array and holds no reference, so fetch it again
    // after another path is shown.
    Strip::IMeasuredItem* element(int32_t index) {
        return peru::cast<Strip::IMeasuredItem>(panel->getStrip()->getElements()->get(index));
    }
    /// The boxes the strip paints around element `index`.
    wxRect labelBox(int32_t index) {
        // The box is 5 pixels larger than the rectangle at the left, top and bottom, but ends 12
        // pixels before its right side, where the arrow part lies. A rectangle at (100, 10) of 60
        // x 14 gives a box at (95, 5) of 53 x 24.
        const wxRect r = element(index)->getRect();
        return wxRect(r.x - 5, r.y - 5, r.width + 5 - 12, r.height + 10);
    }
    // Starts on the last column of the label box, so the two share one border line. With a label
    // box at x 95 and 53 wide, the arrow box covers columns 147 to 160.
    wxRect arrowBox(int32_t index) {
        const wxRect label = labelBox(index);
        return wxRect(label.x + label.width - 1, label.y, 14, label.height);
    }
    // Moves the real pointer, then runs the loop so that the motion event arrives and the hover
    // colours are painted before the caller looks.
    void moveTo(const wxPoint& inStrip) {
        wxUIActionSimulator input;
        input.MouseMove(panel->getStrip()->ClientToScreen(inStrip));
        runMainLoopFor(std::chrono::milliseconds(150));
    }
    /// The strip as the screen shows it.
    wxImage grab() {
        // The grab covers exactly the strip, so positions within the strip, such as those of
        // labelBox and arrowBox, index the image without conversion.
        const wxRect rect = panel->getStrip()->GetScreenRect();
        const std::string file = temp.path("strip.png");
        // A fatal ASSERT cannot be used in a function that returns a value, hence EXPECT.
        EXPECT_TRUE(lumi_test::grabScreen(rect.x, rect.y, rect.width, rect.height, file));
        return wxImage(wxString::FromUTF8(file), wxBITMAP_TYPE_PNG);
    }
    /// Upper and lower colour of a box, read beside its right border.
    static std::string shades(const wxImage& image, const wxRect& box) {
        // Two pixels inside the right border column, at the end of the box, to stay clear of the
        // border line.
        const int x = box.x + box.width - 3;
        auto at = [&](int y) {
            return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y))
                .GetAsString(wxC2S_HTML_SYNTAX)
                .utf8_string();
        };
        // One row near the top and one at three quarters of the height sample the two halves. For
        // a box 24 high these are rows 4 and 18 below its top.
        return at(box.y + 4) + "/" + at(box.y + box.height * 3 / 4);
    }
    static std::string html(const wxColour& colour) {
        return colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
    }

    lumi_test::CTempFolder temp;
    P<peru::IFileSystem> fileSystem = peru::newObject<peru::win32::CFileSystem>();
    wxFrame* m_frame = nullptr;
    // Owned by the frame as its child window and deleted with it, so TearDown does not delete it.
    CQuickFileSystemNavigatorPanel* panel = nullptr;
    CRecordingNavigatorListener listener;
};

// Three names give four elements, because the icon comes first. It carries no item and is not
// clickable.
TEST_F(CQuickFileSystemNavigatorTest, APathGivesTheIconAndOneButtonPerFolder) {
    showPath({"one", "two", "three"});
    peru::IArray* elements = panel->getStrip()->getElements();
    ASSERT_EQ(4, elements->getCount());
    EXPECT_FALSE(element(0)->isClickable());
    EXPECT_FALSE(element(0)->getItem());
    EXPECT_EQ(wxSize(16, 16), element(0)->getSize());
    for (int32_t i = 1; i < 4; ++i) {
        EXPECT_TRUE(element(i)->isClickable());
        EXPECT_TRUE(element(i)->isMeasured());
        // Neighbours must not overlap, and they run from left to right in path order.
        EXPECT_LT(element(i - 1)->getRect().GetRight(), element(i)->getRect().x);
    }
    EXPECT_EQ("two", peru::win32::toUTF8Bytes(element(2)->getName()));

    // The icon does not react to the mouse.
    moveTo(element(0)->getRect().GetTopLeft() + wxPoint(4, 4));
    wxUIActionSimulator input;
    input.MouseClick();
    runMainLoopFor(std::chrono::milliseconds(100));
    // A click on the icon asks for the path box, as a click on the empty part of the strip does,
    // and does not navigate.
    EXPECT_EQ(std::vector<std::string>{"edit"}, listener.calls);
}

// The two parts of a button react differently: the pointer on the label lights both, while on the
// arrow it lights the arrow and leaves the label in the cold shades.
TEST_F(CQuickFileSystemNavigatorTest, HoverAndPressPaintTheButtonColours) {
    showPath({"alpha", "beta"});
    const int32_t button = 2;
    const wxRect label = labelBox(button);
    const wxRect arrow = arrowBox(button);

    // Two pixels left of the border shared with the arrow, so the pointer is still on the label
    // part.
    moveTo(wxPoint(label.x + label.width - 3, label.y + label.height / 2));
    wxImage image = grab();
    const std::string hot = html(Strip::kHotUpper) + "/" + html(Strip::kHotLower);
    EXPECT_EQ(hot, shades(image, label));
    EXPECT_EQ(hot, shades(image, arrow));

    moveTo(wxPoint(arrow.x + arrow.width - 4, arrow.y + arrow.height / 2));
    image = grab();
    EXPECT_EQ(html(Strip::kColdUpper) + "/" + html(Strip::kColdLower), shades(image, label));
    EXPECT_EQ(hot, shades(image, arrow));

    // Pressing on the label part: the darker shades until the button is up.
    moveTo(wxPoint(label.x + label.width - 3, label.y + label.height / 2));
    wxUIActionSimulator input;
    input.MouseDown();
    runMainLoopFor(std::chrono::milliseconds(150));
    // Taken between press and release, since the darker shades last no longer than that. The
    // comparisons wait until the button is up, so a failing check cannot leave it pressed for
    // later tests.
    image = grab();
    input.MouseUp();
    runMainLoopFor(std::chrono::milliseconds(50));
    const std::string pressed = html(Strip::pressedShade(Strip::kHotUpper)) + "/" +
                                html(Strip::pressedShade(Strip::kHotLower));
    EXPECT_EQ(pressed, shades(image, label));
    EXPECT_EQ(pressed, shades(image, arrow));
    // Pins one shade to a literal value. The comparisons above take their expected colours from
    // pressedShade itself and would follow any change in it.
    EXPECT_EQ("#CDDBE3", html(Strip::pressedShade(Strip::kHotUpper)));
    // Hovering reported nothing. The click gave one call, and it names the full path of the
    // pressed folder.
    ASSERT_EQ(1u, listener.calls.size());
    EXPECT_EQ("fs:" + peru::win32::toUTF8Bytes(
                          peru::win32::toFileURI(temp.path("alpha/beta"), true)->getDescription()),
              listener.calls[0]);
}

TEST_F(CQuickFileSystemNavigatorTest, TheBoxTakesTypedPaths) {
    showPath({"here", "sub"});
    const wxRect last = element(2)->getRect();
    // Sixty pixels beyond the last element's rectangle is past its arrow box, on the empty part of
    // the strip, where a click opens the path box.
    moveTo(wxPoint(last.GetRight() + 60, last.y + 2));
    wxUIActionSimulator input;
    input.MouseClick();
    ASSERT_TRUE(runMainLoopUntil([&] { return panel->getPathText()->IsShown(); }));
    wxTextCtrl* box = panel->getPathText();
    const std::string shown = temp.path("here/sub/");
    EXPECT_EQ(shown, box->GetValue().utf8_string());
    long from = 0, to = 0;
    box->GetSelection(&from, &to);
    EXPECT_EQ(0, from);
    // The whole text starts out selected, so that typing replaces it.
    EXPECT_EQ(box->GetLastPosition(), to);
    EXPECT_FALSE(panel->getStrip()->IsShown());

    // A path that names nothing keeps the text selected.
    listener.calls.clear();
    box->ChangeValue(wxString::FromUTF8(temp.path("nowhere")));
    // Removes the selection first, so that the full selection found afterwards must come from the
    // handling of Return.
    box->SetInsertionPointEnd();
    input.Char(WXK_RETURN);
    runMainLoopFor(std::chrono::milliseconds(150));
    EXPECT_TRUE(box->IsShown());
    box->GetSelection(&from, &to);
    EXPECT_EQ(0, from);
    EXPECT_EQ(box->GetLastPosition(), to);
    EXPECT_TRUE(listener.calls.empty());

    // Escape leaves the box without navigating and brings the strip back in its place.
    input.Char(WXK_ESCAPE);
    ASSERT_TRUE(runMainLoopUntil([&] { return panel->getStrip()->IsShown(); }));
    EXPECT_FALSE(box->IsShown());
}

// Absolute paths and file URIs resolve, to files as well as folders. Empty text, relative names
// and an http address give null, even though a folder called "real" exists below the temporary
// folder.
TEST_F(CQuickFileSystemNavigatorTest, TypedPathsThatNameSomething) {
    fs::create_directories(temp.path("real"));
    temp.write("real/file.txt", "x");
    const struct {
        std::string text;
        bool found;
    } cases[] = {
        {temp.path("real"), true},
        {temp.path("real/file.txt"), true},
        {"file://" + temp.path("real/"), true},
        {"", false},
        {"real", false},
        {"./real", false},
        {temp.path("missing"), false},
        {"http://localhost/", false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        P<peru::IURI> uri =
            CQuickFileSystemNavigatorPanel::resolveTypedPath(wxString::FromUTF8(cases[i].text));
        EXPECT_EQ(cases[i].found, uri != nullptr) << i;
    }
}

// Of 1200 folders the menu takes 1000, and the count the strip keeps agrees with the menu's.
TEST_F(CQuickFileSystemNavigatorTest, TheSubFolderMenuHoldsAThousandFolders) {
    showPath({"big"});
    for (int i = 0; i < 1200; ++i)
        fs::create_directory(temp.path("big/d" + std::to_string(i)));
    // Would sort ahead of "d0", so finding "d0" in first place shows that files are left out.
    temp.write("big/a-file", "");
    Strip* strip = panel->getStrip();
    wxMenu menu;
    ASSERT_TRUE(strip->buildSubFolderMenu(element(1), menu));
    EXPECT_EQ(1000u, menu.GetMenuItemCount());
    EXPECT_EQ(1000, strip->getMenuEntryCount());
    EXPECT_EQ("d0", menu.FindItemByPosition(0)->GetItemLabelText().utf8_string());

    // Stands for a chosen entry without opening the menu. The offset 2 is the third name in text
    // order, d0, d1, d10, and not "d2" as in numeric order.
    wxCommandEvent chosen(wxEVT_MENU, Strip::kFirstMenuId + 2);
    strip->GetEventHandler()->ProcessEvent(chosen);
    ASSERT_EQ(1u, listener.calls.size());
    EXPECT_EQ("fs:" + peru::win32::toUTF8Bytes(
                          peru::win32::toFileURI(temp.path("big/d10"), true)->getDescription()),
              listener.calls[0]);
}

}  // namespace
}  // namespace quick_file_system_navigator_test
}  // namespace common::components::wx
