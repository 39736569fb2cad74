// Screen buttons of the four types over a canvas on an X server: the window
// is captured and judged against a reviewed reference picture, and a real
// click through xdotool reaches the target window as one button event.
#include <chrono>
#include <cstdlib>
#include <string>

#include <wx/frame.h>

#include "graphics/components/graphic_controls.h"
#include "graphics/components/graphic_screen_button.h"
#include "graphics/components/view.h"
#include "graphics/paint_context.h"
#include "graphics/picture_judge.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace graphics::components {
namespace {

/// Clicks on a clickable control call its `onClick`, as the editor does.
class CClickingView : public CView {
public:
    using CView::CView;

protected:
    // The cast gives null both for no hit and for an element that is not a control, so such clicks
    // are ignored. The view passes itself to `onClick` as the place the click came from.
    void onLayerMouseUp(wxMouseEvent&, CGraphicBase* hit) override {
        if (auto* control = dynamic_cast<CGraphicControl*>(hit); control && control->isClickable())
            control->onClick(this);
    }
};

class ScreenButtonsWindowTest : public lumi_test::CGuiTest {
protected:
    // This static method hides the one of the base class, so the base must be called by name. It
    // comes first to have the application running before the image handlers are registered.
    static void SetUpTestSuite() {
        lumi_test::CGuiTest::SetUpTestSuite();
        wxInitAllImageHandlers();
    }
};

TEST_F(ScreenButtonsWindowTest, FourTypesLookAsReviewedAndAClickReachesTheTarget) {
    // xdotool finds the window by this title and the first match is taken, so no other window on
    // the server should carry it.
    const std::string title = "lumi screen buttons test";
    auto* frame =
        new wxFrame(nullptr, wxID_ANY, title, wxPoint(0, 0), wxDefaultSize, wxDEFAULT_FRAME_STYLE);
    // Fixes the drawn area at 360 by 120, the 43,200 pixels on which the limit for differing
    // pixels is based.
    frame->SetClientSize(360, 120);
    auto* view = new CClickingView(frame, wxID_ANY, wxPoint(0, 0), wxSize(360, 120), 0);
    view->setBackground(SFill(wxColour(225, 225, 225), wxColour(225, 225, 225), 1));
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    document->setContentBox(SRect(0, 0, 100, 30));
    view->setDocument(document);

    int clicks = 0, clickedId = 0;
    // Listens on the frame, which is also the target given to every button, and keeps the id so
    // that the test can tell which one was clicked.
    frame->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
        ++clicks;
        clickedId = event.GetId();
    });
    auto buttons = CGraphicScreenControls::create();
    const wxString labels[] = {"Grey", "Blue", "Red", "Dark"};
    for (int type = 0; type < 4; ++type) {
        // The loop number serves as type, as offset in the id and as index in the collection, so
        // button 2 is type 2 with id 7002.
        auto button = peru::newObject<CGraphicScreenButton>(frame, 7000 + type, type);
        button->setLabel(labels[type]);
        button->setAnchor(0x10 | 0x08);  // centred, above the page's bottom edge
        button->setSize(SPoint(70, 26));
        // Offsets from the page's middle: -120, -40, 40 and 120. With a width of 70 and a distance
        // of 80, a gap of 10 stays between neighbours.
        button->setCenter(SPoint(-120 + type * 80, -25));
        buttons->add(button);
    }
    buttons->getControlAt(3)->setStateFlag10(false);  // the dark one disabled: grey
    view->addElementControl(1, buttons, false);
    frame->Show();
    // The capture and the click both need a window that is really on the screen.
    ASSERT_TRUE(peru::testing::runMainLoopUntil([&] { return view->IsShownOnScreen(); }));
    // Parks the pointer below the window so that no button is drawn hovered; the wait after it
    // gives a hover fade time to finish.
    lumi_test::runTool("xdotool mousemove 300 300");
    peru::testing::runMainLoopFor(std::chrono::milliseconds(400));
    // Asks for one full paint in the settled state, and the loop must run for it to happen before
    // the capture.
    view->Refresh();
    peru::testing::runMainLoopFor(std::chrono::milliseconds(200));

    lumi_test::CTempFolder folder;
    const std::string shot = folder.path("buttons.png");
    const auto capture = lumi_test::runTool("import -window \"$(xdotool search --name '" + title +
                                            "' | head -1)\" '" + shot + "' 2>&1");
    ASSERT_EQ(capture.exitCode, 0) << capture.output;
    const std::string reference = graphics::test::referencePath("screen_buttons.png");
    // In this mode the capture replaces the reference and nothing is compared, so the picture then
    // needs to be looked at by a person. Any value that starts with 1 turns it on.
    if (const char* write = std::getenv("LUMI_WRITE_REFERENCES"); write && *write == '1') {
        lumi_test::runTool("cp '" + shot + "' '" + reference + "'");
    } else {
        const long differing = graphics::test::differingPixels(reference, shot, false, "3%");
        // A negative result would slip under the upper limit, so it is ruled out separately.
        EXPECT_GE(differing, 0);
        EXPECT_LT(differing, 300);  // of 43,200; the labels' glyphs may differ
    }

    // A real click on the red button (type 2).
    SPaintContext context(nullptr, nullptr);
    // Placement depends on the page rectangle alone, so a context without a device context is
    // enough to ask where the button lies.
    context.visibleRect = view->getPageRect(true);
    const SRect red = buttons->getControlAt(2)->getScreenRect(context);
    // `getScreenRect` answers in coordinates of the view's window, whereas xdotool wants those of
    // the whole screen.
    const wxPoint onScreen =
        view->ClientToScreen(wxPoint(int(red.x + red.width / 2), int(red.y + red.height / 2)));
    // The pause between moving and pressing lets the window take in the pointer's new position
    // first.
    const auto click = lumi_test::runTool("xdotool mousemove " + std::to_string(onScreen.x) + " " +
                                          std::to_string(onScreen.y) + " sleep 0.2 click 1 2>&1");
    ASSERT_EQ(click.exitCode, 0) << click.output;
    ASSERT_TRUE(peru::testing::runMainLoopUntil([&] { return clicks > 0; }));
    // The wait above stops at the first event; running on for a moment gives a second, unwanted
    // one the chance to arrive and break the count below.
    peru::testing::runMainLoopFor(std::chrono::milliseconds(200));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickedId, 7002);
    frame->Destroy();
}

}  // namespace
}  // namespace graphics::components
