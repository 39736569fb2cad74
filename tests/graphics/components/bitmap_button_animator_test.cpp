// Buttons destroyed while their fade threads run, a few hundred times: no
// tick may reach a deleted button. Small on its own so the sanitizer pass
// runs it.
#include "graphics/components/bitmap_button.h"

#include <chrono>

#include <wx/frame.h>
#include <wx/image.h>

#include "support/gui_app.h"
#include "support/main_loop.h"

namespace graphics::components {
namespace {

class BitmapButtonAnimatorTest : public lumi_test::CGuiTest {};

wxBitmap filled(const wxColour& colour) {
    wxImage image(8, 8);
    image.SetRGB(wxRect(0, 0, 8, 8), colour.Red(), colour.Green(), colour.Blue());
    image.InitAlpha();
    return wxBitmap(image);
}

TEST_F(BitmapButtonAnimatorTest, DestroyingButtonsWhileTheirAnimatorsRunIsSafe) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "buttons");
    frame->Show();
    const wxBitmap normal = filled(*wxRED), hover = filled(*wxGREEN), pressed = filled(*wxBLUE);
    for (int round = 0; round < 300; ++round) {
        auto* button = new CBitmapButton(frame, wxID_ANY, "Go", normal, hover, pressed);
        button->animate(true);
        button->getAnimatorForTesting()->setStep(round % 2 ? 0.1 : -0.1);
        if (round % 10 == 0)
            peru::testing::runMainLoopFor(std::chrono::milliseconds(25));
        if (round % 3 == 0)
            button->Destroy();
        else
            delete button;
    }
    peru::testing::runMainLoopFor(std::chrono::milliseconds(50));
    frame->Destroy();
    peru::testing::drainMainLoop();
}

}  // namespace
}  // namespace graphics::components
