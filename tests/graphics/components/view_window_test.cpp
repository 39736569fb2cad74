// A canvas in a frame on an X server, driven as a person would: Ctrl and the
// wheel over a known point zoom in around it; the window is then captured
// and judged against a reviewed reference picture (texts by their places,
// not their glyphs: the fonts are the test machine's).
#include <chrono>
#include <cstdlib>
#include <string>

#include <wx/frame.h>
#include <wx/image.h>

#include "graphics/components/view.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_shape.h"
#include "graphics/graphic_text.h"
#include "graphics/picture_judge.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace graphics::components {
namespace {

class ViewWindowTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        lumi_test::CGuiTest::SetUpTestSuite();
        wxInitAllImageHandlers();
    }
};

/// A picture, a text and a shape on a 160 x 100 page.
peru::P<CGraphicDocument> fixtureDocument() {
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    wxImage gradient(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            gradient.SetRGB(x, y, static_cast<unsigned char>(x * 4), 120, static_cast<unsigned char>(y * 5));
    peru::P<CGraphicImage> picture;
    CGraphicImage::create(picture);
    picture->setBitmap(wxBitmap(gradient));
    picture->setSize(SPoint(64, 48));
    picture->setCenter(SPoint(42, 34));
    document->add(picture);
    peru::P<CGraphicText> text;
    CGraphicText::create(text);
    text->setPlainText("Lumivista", true);
    text->setSize(SPoint(70, 20));
    text->setCenter(SPoint(115, 25));
    document->add(text);
    auto shape = peru::newObject<CGraphicShape>(SRect(90, 55, 60, 35), wxPen(*wxBLACK, 2),
                                                wxBrush(wxColour(230, 120, 20)));
    document->add(shape);
    document->setContentBox(SRect(0, 0, 160, 100));
    return document;
}

TEST_F(ViewWindowTest, ControlWheelZoomsAroundThePointer) {
    const std::string title = "lumi canvas window test";
    auto* frame = new wxFrame(nullptr, wxID_ANY, title, wxPoint(0, 0), wxDefaultSize,
                              wxDEFAULT_FRAME_STYLE);
    frame->SetClientSize(480, 360);
    auto* view = new CView(frame, wxID_ANY, wxPoint(0, 0), wxSize(480, 360), 0);
    view->setBackground(SFill(wxColour(225, 225, 225), wxColour(225, 225, 225), 1));
    view->setDocument(fixtureDocument());
    view->showRulers(true);
    auto rulers = peru::newObject<CRulerParam>();
    rulers->unit = "mm";
    view->setRulerParam(rulers);
    view->setCaption("font[bold]Canvas");
    view->showCaption(true);
    frame->Show();
    ASSERT_TRUE(peru::testing::runMainLoopUntil([&] { return view->IsShownOnScreen(); }));
    peru::testing::runMainLoopFor(std::chrono::milliseconds(300));

    // The pointer over the shape's corner; that document point must stay there.
    const SPoint anchor(90, 55);
    const SPoint before = view->documentToWindow(anchor);
    const wxPoint onScreen = view->ClientToScreen(wxPoint(int(before.x), int(before.y)));
    const auto drive = lumi_test::runTool(
        "xdotool mousemove " + std::to_string(onScreen.x) + " " + std::to_string(onScreen.y) +
        " sleep 0.2 keydown ctrl click 5 keyup ctrl 2>&1");
    ASSERT_EQ(drive.exitCode, 0) << drive.output;
    ASSERT_TRUE(peru::testing::runMainLoopUntil([&] { return view->getZoom() == 2.0; }))
        << "zoom " << view->getZoom();
    const SPoint after = view->documentToWindow(anchor);
    EXPECT_NEAR(after.x, before.x, 1.0);
    EXPECT_NEAR(after.y, before.y, 1.0);

    // Away from the caption strip, which jumps towards a near pointer.
    lumi_test::runTool("xdotool mousemove 240 100");
    view->Refresh();
    peru::testing::runMainLoopFor(std::chrono::milliseconds(400));
    lumi_test::CTempFolder folder;
    const std::string shot = folder.path("canvas.png");
    const auto capture = lumi_test::runTool("import -window \"$(xdotool search --name '" + title +
                                            "' | head -1)\" '" + shot + "' 2>&1");
    ASSERT_EQ(capture.exitCode, 0) << capture.output;
    const std::string reference = graphics::test::referencePath("canvas_zoomed.png");
    if (const char* write = std::getenv("LUMI_WRITE_REFERENCES"); write && *write == '1') {
        lumi_test::runTool("cp '" + shot + "' '" + reference + "'");
    } else {
        const long differing = graphics::test::differingPixels(reference, shot, false, "3%");
        EXPECT_GE(differing, 0);
        EXPECT_LT(differing, 400);  // of 172,800
    }
    frame->Destroy();
}

}  // namespace
}  // namespace graphics::components
