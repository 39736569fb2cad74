// The symbol picker and the shape dialog on an X server, driven as a person
// would: xdotool clicks a cell of the picker, and both windows are captured
// and judged against reviewed reference pictures (geometry and colours; the
// glyphs are the test machine's fonts).
#include <chrono>
#include <cstdlib>
#include <string>

#include <wx/textctrl.h>

#include "graphics/components/edit_shape_dialog.h"
#include "graphics/components/symbol_list_ctrl.h"
#include "graphics/components/symbol_picker_dialog.h"
#include "graphics/graphic_shape.h"
#include "graphics/picture_judge.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace graphics::components {
namespace {

// Each test shows a real dialog under a title of its own, because judgeWindow finds the window to
// capture by that title alone. The picker is modeless, so its test pumps the main loop between
// steps. The shape dialog is modal and blocks its test, so its capture is queued beforehand and
// runs inside the dialog's own loop.
class DialogsWindowTest : public lumi_test::CGuiTest {
protected:
    /// Captures the window titled `title` and judges it against `reference`
    /// (or writes the reference when LUMI_WRITE_REFERENCES is 1).
    static void judgeWindow(const std::string& title, const std::string& reference,
                            long tolerated) {
        lumi_test::CTempFolder folder;
        const std::string shot = folder.path("window.png");
        // The title and path stand in single quotes for the shell, so neither may contain one.
        const auto capture = lumi_test::runTool("import -window \"$(xdotool search --name '" +
                                                title + "' | head -1)\" '" + shot + "' 2>&1");
        // A failed ASSERT returns from this helper only; the calling test goes on and still closes
        // its dialog.
        ASSERT_EQ(capture.exitCode, 0) << capture.output;
        const std::string path = graphics::test::referencePath(reference);
        // In write mode nothing is compared, so the new picture needs a look by eye.
        if (const char* write = std::getenv("LUMI_WRITE_REFERENCES"); write && *write == '1') {
            lumi_test::runTool("cp '" + shot + "' '" + path + "'");
            return;
        }
        const long differing = graphics::test::differingPixels(path, shot, false, "3%");
        // A negative count means that no comparison took place. Without this check it would pass
        // the limit below.
        EXPECT_GE(differing, 0) << "no picture to compare: " << path;
        EXPECT_LT(differing, tolerated);
    }
};

TEST_F(DialogsWindowTest, AClickOnTheOmegaCellAnswersInTheCodeField) {
    const std::string title = "lumi symbol picker test";
    auto* dialog = new CSymbolPickerDialog(wxEmptyString, wxEmptyString, wxEmptyString, nullptr,
                                           wxID_ANY, title, wxPoint(0, 0), wxSize(700, 300));
    dialog->Move(0, 0);
    dialog->Show();
    ASSERT_TRUE(peru::testing::runMainLoopUntil([&] { return dialog->IsShownOnScreen(); }));
    CSymbolListCtrl* grid = dialog->getGridForTesting();
    const int columns = grid->getColumns();
    // The code 0x3A9 is 937, so with 16 columns, for example, it sits in row 58, column 9.
    grid->ScrollToRow(static_cast<size_t>(0x3A9 / columns));
    peru::testing::runMainLoopFor(std::chrono::milliseconds(300));

    // The list may not stop with the wanted row on top, so the row is counted from the first
    // visible one.
    const int row = 0x3A9 / columns - static_cast<int>(grid->GetVisibleRowsBegin());
    // Cells are 40 pixels wide and 20 aims at the middle: column 9 gives x 380.
    const wxPoint cell = grid->ClientToScreen(
        wxPoint((0x3A9 % columns) * 40 + 20, row * grid->getRowHeight() + 20));
    const auto drive = lumi_test::runTool("xdotool mousemove " + std::to_string(cell.x) + " " +
                                          std::to_string(cell.y) + " sleep 0.2 click 1 2>&1");
    ASSERT_EQ(drive.exitCode, 0) << drive.output;
    ASSERT_TRUE(peru::testing::runMainLoopUntil([&] { return grid->getSelection() == 0x3A9; }))
        << "selection " << grid->getSelection();
    EXPECT_EQ(dialog->getCodeFieldForTesting()->GetValue(), "3A9 hex (937 dec)");

    // The pointer is parked near the window's corner so that the picture doesn't depend on where
    // the click left it.
    lumi_test::runTool("xdotool mousemove 690 290");
    peru::testing::runMainLoopFor(std::chrono::milliseconds(400));
    judgeWindow(title, "symbol_picker.png", 1500);
    // Destroy only queues a top-level window for deletion; draining the loop carries it out before
    // the next test.
    dialog->Destroy();
    peru::testing::drainMainLoop();
}

TEST_F(DialogsWindowTest, TheShapeDialogShowsItsControlsAndPreview) {
    const std::string title = "lumi shape dialog test";
    auto shape = peru::newObject<CGraphicShape>(SRect(10, 10, 60, 40),
                                                wxPen(wxColour(0, 0, 128), 2),
                                                wxBrush(wxColour(255, 128, 64)));
    shape->setShapeType(CGraphicShape::RoundedRectangle);
    auto* dialog = new CEditShapeDialog(shape.get(), nullptr, nullptr);
    dialog->SetTitle(title);
    // edit doesn't return until EndModal, so this has to be queued first. The captured references
    // stay valid because edit is still running when the lambda is called.
    wxTheApp->CallAfter([&] {
        dialog->Move(0, 0);
        peru::testing::runMainLoopFor(std::chrono::milliseconds(600));
        judgeWindow(title, "shape_dialog.png", 2500);
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_FALSE(dialog->edit(*shape));
    dialog->Destroy();
    peru::testing::drainMainLoop();
}

}  // namespace
}  // namespace graphics::components
