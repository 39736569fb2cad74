// The picture acquisition dialog on an X server, driven as a person would:
// xdotool drags a corner handle of the crop frame inward and outward, the
// dialog with its grey shading is judged against a reviewed reference
// picture, and "&Ready" is clicked.
#include "graphics/components/acquire_image_dialog.h"

#include <wx/button.h>

#include "graphics/components/acquire_fixture.h"
#include "graphics/components/editor.h"
#include "graphics/components/screen_driver.h"

namespace graphics::components::test {
namespace {

class CAcquireWindowTest : public CAcquireTest {
protected:
    /// The screen point of a document point of the preview.
    wxPoint screenOf(const SPoint& point) {
        CEditor* preview = m_dialog->getPreviewForTesting();
        const SPoint window = preview->documentToWindow(point);
        return preview->ClientToScreen(wxPoint(int(window.x), int(window.y)));
    }
    static wxPoint centreOf(wxWindow* window) {
        const wxRect rect = window->GetScreenRect();
        return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }
};

TEST_F(CAcquireWindowTest, DraggedCornerCropsAndTheShadingShows) {
    const std::string title = "lumi acquire image test";
    m_files->answer.Add(
        makePicture(m_folder, "picture.png", "-size 200x120 gradient:yellow-navy"));
    m_dialog->SetTitle(title);
    wxBitmap* result = runDialog([&] {
        m_dialog->Move(0, 0);
        ASSERT_TRUE(peru::testing::runMainLoopUntil([&] { return m_dialog->IsShownOnScreen(); }));
        press(button(kFile));
        peru::testing::runMainLoopFor(std::chrono::milliseconds(300));

        // The bottom-right handle, dragged up and left by a third.
        const wxPoint corner = screenOf(SPoint(200, 120));
        const wxPoint inward = screenOf(SPoint(140, 80));
        driveScreen("mousemove " + screenPoint(corner) + " sleep 0.2 mousedown 1");
        driveScreen("mousemove " + screenPoint(corner - wxPoint(10, 10)) + " sleep 0.1");
        driveScreen("mousemove " + screenPoint(inward) + " sleep 0.2 mouseup 1");
        peru::testing::runMainLoopFor(std::chrono::milliseconds(200));
        peru::P<CGraphicDummy> frame = m_dialog->getCropFrameForTesting();
        // A corner keeps the frame's proportions (5:3 like the picture).
        EXPECT_NEAR(frame->getBoundingRect().height, 80, 4);
        EXPECT_NEAR(frame->getBoundingRect().width, 80 * 5.0 / 3, 7);

        // The top-left handle cannot leave the picture, nor make the
        // frame smaller than a quarter of it.
        const wxPoint topLeft = screenOf(SPoint(0, 0));
        driveScreen("mousemove " + screenPoint(topLeft) + " sleep 0.2 mousedown 1");
        driveScreen("mousemove " + screenPoint(topLeft - wxPoint(5, 5)) + " sleep 0.1");
        driveScreen("mousemove " + screenPoint(topLeft - wxPoint(60, 60)) +
                    " sleep 0.2 mouseup 1");
        peru::testing::runMainLoopFor(std::chrono::milliseconds(200));
        const SRect dragged = frame->getBoundingRect();
        EXPECT_GE(dragged.x, -0.5);
        EXPECT_GE(dragged.y, -0.5);
        driveScreen("mousemove " + screenPoint(screenOf(SPoint(0, 0))) +
                    " sleep 0.2 mousedown 1");
        driveScreen("mousemove " + screenPoint(screenOf(SPoint(10, 10))) + " sleep 0.1");
        driveScreen("mousemove " + screenPoint(screenOf(SPoint(190, 110))) +
                    " sleep 0.2 mouseup 1");
        peru::testing::runMainLoopFor(std::chrono::milliseconds(200));
        EXPECT_GE(frame->getBoundingRect().width, 50 - 0.5);
        EXPECT_GE(frame->getBoundingRect().height, 30 - 0.5);
        frame->setSize(SPoint(140, 80));
        frame->setCenter(SPoint(70, 40));
        m_dialog->getPreviewForTesting()->relayoutAndRefresh(true);

        lumi_test::runTool("xdotool mousemove 1200 1000");
        judgeWindow(title, "acquire_dialog_cropped.png", 3000);
        driveScreen("mousemove " + screenPoint(centreOf(button(kReady))) + " sleep 0.2 click 1");
    });
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetSize(), wxSize(140, 80));
}

}  // namespace
}  // namespace graphics::components::test
