// The editor button and the clickable static bitmap in a shown frame under
// Xvfb, driven by the toolkit's UI simulator (real X pointer events).
#include "med/widgets/clickable_static_bitmap.h"
#include "med/widgets/movie_editor_button.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "med/app_test_folders.h"
#include "med/widgets/editor_controls_xml_handler.h"
#include "support/gui_app.h"
#include "support/screen_grab.h"

namespace med {
namespace {

/// Lets the X server and the toolkit catch up with simulated input.
void settle() {
    // Twenty rounds of 10 ms give about 200 ms in all, so a chain of X events and the events
    // queued by their handlers can run out. Passing true to Yield makes a nested call return
    // quietly instead of raising an assertion.
    for (int i = 0; i < 20; ++i) {
        wxMilliSleep(10);
        wxTheApp->Yield(true);
    }
}

// Joins the running application of the GUI fixture with temporary folders; the folder and
// environment members used below are inherited, not declared here.
class CEditorControlsTest : public lumi_test::CGuiTest, public med_test::CAppTestFolders {
protected:
    void SetUp() override {
        // The process-wide application object gives the skin manager its folder.
        environment.set("TMPDIR", folder.path("temp"));
        environment.set("XDG_DATA_HOME", folder.path("data"));
        frame = new wxFrame(nullptr, wxID_ANY, "controls", wxPoint(0, 0), wxSize(400, 300));
        // The frame's one child fills it; the controls sit on it at their places.
        panel = new wxPanel(frame);
        frame->Show();
    }
    // Destroying the frame takes the panel and each control placed on it along, so the tests
    // create their controls with plain new and do not delete them.
    void TearDown() override { frame->Destroy(); }

    // Presses the left button at a point 10 pixels inside the window's top left corner and leaves
    // it down; the caller has to release it. The pause between move and press lets the control see
    // the pointer arrive before the button goes down.
    void pressAt(wxWindow* window) {
        wxUIActionSimulator mouse;
        mouse.MouseMove(window->GetScreenRect().GetPosition() + wxPoint(10, 10));
        settle();
        mouse.MouseDown();
        settle();
    }

    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
};

TEST_F(CEditorControlsTest, ButtonStatesFollowThePointerAndAClickSendsOneCommand) {
    auto* button = new CMovieEditorButton(panel, 7, "&Save", wxPoint(20, 20), wxSize(120, 40));
    int clicks = 0;
    // Command events travel up to the parent window, so a handler on the panel that filters by the
    // button's id counts the clicks.
    panel->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++clicks; }, 7);
    settle();
    EXPECT_EQ(button->getShownState(), CMovieEditorButton::kNormal);

    pressAt(button);
    EXPECT_EQ(button->getShownState(), CMovieEditorButton::kPressed);
    button->Enable(false);  // disabled while pushed still shows the pressed picture
    EXPECT_EQ(button->getShownState(), CMovieEditorButton::kPressed);
    button->Enable(true);
    wxUIActionSimulator mouse;
    // The release comes from the X pointer, which is still over the button: that completes the
    // click, and the state falls back to hover, not to normal.
    mouse.MouseUp();
    settle();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->getShownState(), CMovieEditorButton::kHover);

    button->Enable(false);
    EXPECT_EQ(button->getShownState(), CMovieEditorButton::kDisabled);
    // The pointer has not moved, so this is a real click on a disabled button, and the count has
    // to stay at 1.
    mouse.MouseClick();
    settle();
    EXPECT_EQ(clicks, 1);

    button->Enable(true);
    // The button covers about 20 to 140 by 20 to 60 within the panel, so a point near the frame's
    // bottom right corner lies outside it.
    mouse.MouseMove(frame->GetScreenRect().GetBottomRight() - wxPoint(20, 20));
    settle();
    EXPECT_EQ(button->getShownState(), CMovieEditorButton::kNormal)
        << button->GetScreenRect().x << "," << button->GetScreenRect().y;
}

TEST_F(CEditorControlsTest, LabelIsDrawnWithoutTheMnemonicAndLargeButtonsGrowTheBuffer) {
    // The two buttons differ only in the ampersand. With equal sizes, any difference between the
    // painted bitmaps comes from how the label is drawn.
    auto* mnemonic = new CMovieEditorButton(panel, wxID_ANY, "&Save", wxPoint(0, 0), wxSize(120, 40));
    auto* plain = new CMovieEditorButton(panel, wxID_ANY, "Save", wxPoint(0, 50), wxSize(120, 40));
    wxBitmap first(120, 40), second(120, 40);
    {
        // The inner scope ends the memory DC, which releases the bitmap before it is converted to
        // an image.
        wxMemoryDC dc(first);
        mnemonic->paint(dc);
    }
    {
        wxMemoryDC dc(second);
        plain->paint(dc);
    }
    wxImage a = first.ConvertToImage(), b = second.ConvertToImage();
    // Compares the raw RGB data, 120 x 40 pixels of three bytes each, so one differing pixel fails
    // the test.
    EXPECT_EQ(memcmp(a.GetData(), b.GetData(), 120 * 40 * 3), 0);

    auto* large = new CMovieEditorButton(panel, wxID_ANY, "Large", wxPoint(0, 0), wxSize(380, 250));
    // Creating a button larger than the buffer does not enlarge it yet; the buffer still has its
    // starting size of 300 x 200. It grows with the first paint, which Refresh and Update force
    // below.
    EXPECT_EQ(large->getBackBufferSizeForTesting(), wxSize(300, 200));
    large->Refresh();
    large->Update();
    settle();
    EXPECT_EQ(large->getBackBufferSizeForTesting(), wxSize(380, 250));
}

TEST_F(CEditorControlsTest, LayoutsCreateBothControlsByTheirClassNames) {
    folder.write("controls.xrc", R"(<?xml version="1.0"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="ControlsPanel">
    <object class="CMovieEditorButton" name="SaveButton"><label>&amp;Save</label></object>
    <object class="CClickableStaticBitmap" name="Picture"/>
  </object>
</resource>)");
    wxXmlResource resources;
    // The resource object takes ownership of the handler. InitAllHandlers adds the toolkit's
    // standard handlers, which the surrounding wxPanel needs.
    resources.AddHandler(new CEditorControlsXmlHandler);
    resources.InitAllHandlers();
    ASSERT_TRUE(resources.Load(wxString::FromUTF8(folder.path("controls.xrc"))));
    wxPanel* loaded = resources.LoadPanel(panel, "ControlsPanel");
    ASSERT_TRUE(loaded);
    auto* button = XRCCTRL(*loaded, "SaveButton", CMovieEditorButton);
    ASSERT_TRUE(button);
    // The XML parser turns the escaped ampersand of the layout into a plain one, so the label
    // keeps its mnemonic mark.
    EXPECT_EQ(button->GetLabel(), "&Save");
    EXPECT_TRUE(XRCCTRL(*loaded, "Picture", CClickableStaticBitmap));
}

/// The button's face on the screen against its reviewed picture; with
/// LUMI_REFERENCE_OUT set the grab is kept there for review.
void expectButtonOnScreen(wxWindow* button, const std::string& reference,
                          const lumi_test::CTempFolder& folder) {
    // The grab is taken from the screen, not from the window, so the button must be visible,
    // uncovered and already painted when this is called.
    const wxRect area = button->GetScreenRect();
    const std::string grab = folder.path(reference);
    ASSERT_TRUE(lumi_test::grabScreen(area.x, area.y, area.width, area.height, grab));
    if (const char* out = std::getenv("LUMI_REFERENCE_OUT"))
        lumi_test::run("cp '" + grab + "' '" + out + "/'");
    const std::string expected = LUMI_MED_DATA_DIR "/shell/" + reference;
    // The frame's corners are drawn exactly; 1 % of the pixels may differ by
    // a few steps where the stretched edges are resampled.
    const long different = lumi_test::differingPixels(grab, expected, "3%");
    // A negative count is a failure of its own; without this check it would pass the upper limit
    // below. For the 200 x 60 button that limit is 120 of 12000 pixels.
    EXPECT_GE(different, 0) << reference;
    EXPECT_LE(different, area.width * area.height / 100) << reference;
}

TEST_F(CEditorControlsTest, ButtonFaceOnTheScreenMatchesItsReviewedPictures) {
    auto* button = new CMovieEditorButton(panel, wxID_ANY, "", wxPoint(40, 40), wxSize(200, 60));
    wxUIActionSimulator mouse;
    // Moves the pointer off the button first, since a pointer left over it by an earlier test
    // would give the hover picture.
    mouse.MouseMove(frame->GetScreenRect().GetBottomRight() - wxPoint(10, 10));
    settle();
    button->Refresh();
    settle();
    expectButtonOnScreen(button, "movie_button_normal.png", folder);
    pressAt(button);
    button->Update();
    settle();
    expectButtonOnScreen(button, "movie_button_pressed.png", folder);
    // Releases the button so that the next test does not start with it held down.
    mouse.MouseUp();
    settle();
}

// Two points are added and the result is raised to 10 if it is smaller: 7 gives 9 and so 10, 8
// gives exactly 10, and 12 gives 14.
TEST(CMovieEditorButtonFontTest, StockFontIsRaisedByTwoToAtLeastTen) {
    const struct {
        int normal, button;
    } cases[] = {{7, 10}, {8, 10}, {9, 11}, {12, 14}};
    for (const auto& c : cases)
        EXPECT_EQ(CMovieEditorButton::buttonPointSize(c.normal), c.button) << c.normal;
}

TEST_F(CEditorControlsTest, PressOnTheBitmapRunsTheParentsButtonHandlerLater) {
    wxBitmap picture(40, 40);
    auto* bitmap = new CClickableStaticBitmap(panel, 9, picture, wxPoint(30, 30), wxSize(40, 40));
    int clicks = 0;
    wxObject* source = nullptr;
    panel->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
        ++clicks;
        source = event.GetEventObject();
    }, 9);
    settle();

    // This press is handed straight to the handler without the X server, so the next check can
    // look at the count before any queued event has run.
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetEventObject(bitmap);
    bitmap->GetEventHandler()->ProcessEvent(press);
    EXPECT_EQ(clicks, 0);  // queued, not run inside the press
    settle();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(source, bitmap);

    // The same path again with a real pointer press; the second click shows that the control also
    // receives it from the X server.
    pressAt(bitmap);
    wxUIActionSimulator().MouseUp();
    settle();
    EXPECT_EQ(clicks, 2);

    CClickableStaticBitmap orphan;  // no window and no parent: nothing is posted
    // The press still names the other bitmap as its source, yet the count stays at 2: the control
    // that handles the press decides whether a command is posted.
    orphan.GetEventHandler()->ProcessEvent(press);
    settle();
    EXPECT_EQ(clicks, 2);
    EXPECT_STREQ(orphan.GetClassInfo()->GetClassName(), L"CClickableStaticBitmap");
    // The toolkit's class registry must know the button under its name and as a wxControl, which
    // code that looks classes up at run time relies on.
    ASSERT_TRUE(wxClassInfo::FindClass("CMovieEditorButton"));
    EXPECT_TRUE(wxClassInfo::FindClass("CMovieEditorButton")->IsKindOf(CLASSINFO(wxControl)));
}

}  // namespace
}  // namespace med
