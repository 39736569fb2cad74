// The table and text dialogs on an X server, driven as a person would:
// xdotool clicks, drags and keys in their modal runs, and both windows
// captured and judged against reviewed reference pictures (geometry and
// colours; the glyphs are the test machine's fonts).
#include <chrono>
#include <string>

#include <wx/app.h>

#include "graphics/components/edit_table_dialog.h"
#include "graphics/components/edit_text_dialog.h"
#include "graphics/components/rich_text_ctrl.h"
#include "graphics/components/screen_driver.h"
#include "graphics/components/table_fixture.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_text_circle.h"

namespace graphics::components::test {
namespace {

class TableDialogsWindowTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        lumi_test::CGuiTest::SetUpTestSuite();
        wxInitAllImageHandlers();
    }
    void TearDown() override {
        lumi_test::runTool("xdotool mouseup 1 keyup ctrl");
        peru::testing::drainMainLoop();
    }
    /// Ends the dialog's run with Cancel when the steps inside it are over,
    /// unless they ended it (an assertion may return early).
    struct SEndRun {
        CModalFrame* dialog;
        ~SEndRun() {
            if (dialog->IsModal() && !dialog->getModalData()->isEnded())
                dialog->EndModal(wxID_CANCEL);
        }
    };
    /// Gives the window titled `title` the keyboard.
    static void focusWindow(const std::string& title) {
        driveScreen("search --name '" + title + "' windowfocus sleep 0.2");
    }
};

TEST_F(TableDialogsWindowTest, TheTableDialogTakesClicksDragsAndKeys) {
    const std::string title = "lumi table dialog test";
    auto table = makeTable(3, 3);
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    document->add(table.get());
    auto* dialog = new CEditTableDialog(false, nullptr);
    dialog->setTable(document.get(), table.get());
    wxTheApp->CallAfter([&] {
        SEndRun end{dialog};
        dialog->SetTitle(title);
        dialog->Move(0, 0);
        ASSERT_TRUE(peru::testing::runMainLoopUntil([&] { return dialog->IsShownOnScreen(); }));
        peru::testing::runMainLoopFor(std::chrono::milliseconds(300));
        CTableCtrl& ctrl = *dialog->getTableCtrl();
        auto cellOnScreen = [&](int column, int row) {
            const SPoint centre =
                ctrl.documentToWindow(ctrl.getCellRect(*ctrl.getCellAt(column, row)).getCenter());
            return ctrl.ClientToScreen(wxPoint(int(centre.x), int(centre.y)));
        };
        // A click makes (1, 1) current; a drag from there selects the block
        // to (2, 2); Tab moves the current cell without touching the block.
        driveScreen("mousemove " + screenPoint(cellOnScreen(1, 1)) + " click 1");
        EXPECT_EQ(ctrl.getCurrentColumn(), 1);
        // Past the double-click time, which would open the text dialog.
        driveScreen("sleep 0.8 mousedown 1");
        driveScreen("mousemove " + screenPoint(cellOnScreen(2, 1)));
        driveScreen("mousemove " + screenPoint(cellOnScreen(2, 2)));
        driveScreen("mouseup 1");
        EXPECT_EQ(ctrl.getSelectionRectForTesting(), SRect(1, 1, 2, 2));
        focusWindow(title);
        driveScreen("key Tab");
        EXPECT_EQ(ctrl.getCurrentColumn(), 2);
        EXPECT_EQ(ctrl.getCurrentRow(), 1);
        driveScreen("mousemove 2 2");
        judgeWindow(title, "table_dialog.png", 3000);
        // The menu's accelerators are live: Ctrl+C deletes the selected
        // columns, Ctrl+Z brings them back.
        driveScreen("key ctrl+c");
        EXPECT_EQ(ctrl.getColumnCount(), 1);
        driveScreen("key ctrl+z");
        EXPECT_EQ(ctrl.getColumnCount(), 3);
        driveScreen("key Escape");
    });
    EXPECT_FALSE(dialog->editTable(0, table.get()));
    EXPECT_EQ(table->getColumnCount(), 3);
    dialog->Destroy();
}

TEST_F(TableDialogsWindowTest, TheTextDialogTakesTypingAndItsKeysOverACirclePreview) {
    const std::string title = "lumi text dialog test";
    auto circle = peru::newObject<CGraphicTextCircle>();
    circle->setSize(SPoint(60, 60));
    circle->setTopLeft(SPoint(0, 0));
    wxRichTextBuffer buffer;
    buffer.AddParagraph("ROUND ");
    circle->setRichTextBuffer(&buffer);
    auto* dialog =
        new CEditTextDialog(nullptr, nullptr, wxDEFAULT_FRAME_STYLE, true, true, circle.get());
    wxTheApp->CallAfter([&] {
        SEndRun end{dialog};
        dialog->SetTitle(title);
        dialog->Move(0, 0);
        ASSERT_TRUE(peru::testing::runMainLoopUntil([&] { return dialog->IsShownOnScreen(); }));
        peru::testing::runMainLoopFor(std::chrono::milliseconds(300));
        focusWindow(title);
        driveScreen("key End");
        driveScreen("type --delay 30 'AND ROUND'");
        // Each key repaints the preview; wait for the last.
        EXPECT_TRUE(peru::testing::runMainLoopUntil([&] {
            return dialog->getTextField()->GetValue() == "ROUND AND ROUND";
        })) << dialog->getTextField()->GetValue();
        // Ctrl+A selects all (the Edit menu names the key), Ctrl+B makes it
        // bold, and the preview follows.
        driveScreen("key ctrl+a");
        EXPECT_TRUE(peru::testing::runMainLoopUntil(
            [&] { return dialog->getTextField()->HasSelection(); }));
        driveScreen("key ctrl+b");
        EXPECT_TRUE(peru::testing::runMainLoopUntil(
            [&] { return dialog->getTextField()->IsSelectionBold(); }));
        wxRichTextAttr preview;
        dialog->getPreviewClone()->getRichTextBuffer()->GetStyle(3, preview);
        EXPECT_EQ(preview.GetFontWeight(), wxFONTWEIGHT_BOLD);
        driveScreen("mousemove 2 2");
        judgeWindow(title, "text_dialog_circle.png", 3000);
        driveScreen("key ctrl+Return");
    });
    EXPECT_TRUE(dialog->edit(0, buffer));
    EXPECT_EQ(buffer.GetText(), "ROUND AND ROUND");
    wxRichTextAttr style;
    buffer.GetStyle(2, style);
    EXPECT_EQ(style.GetFontWeight(), wxFONTWEIGHT_BOLD);
    dialog->Destroy();
}

}  // namespace
}  // namespace graphics::components::test
