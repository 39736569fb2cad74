// The text position chooser under Xvfb: codes, a real click at the right
// edge of the middle row, the faded look of a disabled chooser on the screen,
// and the drawn grid that replaces missing skin pictures.
#include "med/dialogs/position_selection_window.h"

#include <chrono>
#include <string>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>
#include <wx/uiaction.h>

#include "dialog_test_fixture.h"
#include "support/main_loop.h"
#include "support/screen_grab.h"
#include "support/temp_folder.h"

namespace med {
namespace {

using peru::testing::runMainLoopFor;
using peru::testing::runMainLoopUntil;

// Tests a 3 x 3 grid whose cells have the codes 0 to 8, counted row by row from the top left, with
// 4, the middle, chosen at the start. Tests that look at the screen call showFrame first and then
// compare a grab of the window with a picture composed from getShownPicture. Both pictures pass
// through PNG files in the temporary folder.
class CPositionSelectionWindowTest : public med_dialogs_test::CDialogTest {
protected:
    void SetUp() override {
        CDialogTest::SetUp();
        m_frame->SetPosition(wxPoint(30, 30));
        m_window = new CPositionSelectionWindow(m_frame, *m_skins);
        m_window->SetPosition(wxPoint(10, 10));
    }
    void showFrame() {
        // The window starts at 10 and is 98 wide, so it ends at 108 and fits into the 140.
        m_frame->SetClientSize(140, 140);
        m_frame->Show();
        ASSERT_TRUE(runMainLoopUntil([this] { return m_window->IsShownOnScreen(); }));
        // A window can count as shown before its pixels have arrived, hence the further wait.
        runMainLoopFor(std::chrono::milliseconds(300));
    }
    /// What the window should show: its picture over the button face.
    void writeExpected(const std::string& path) {
        // At 24 bits the bitmap has no alpha, so a faded picture is blended with the button face
        // as on the screen.
        wxBitmap expected(m_window->GetSize(), 24);
        wxMemoryDC dc(expected);
        dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
        dc.Clear();
        dc.DrawBitmap(m_window->getShownPicture(), 0, 0, true);
        // The DC has to let go of the bitmap before it is saved.
        dc.SelectObject(wxNullBitmap);
        ASSERT_TRUE(expected.SaveFile(path, wxBITMAP_TYPE_PNG));
    }
    // Returns 0 when the screen matches the expected picture.
    long screenDiffersFromExpected(const std::string& name) {
        // Refresh only marks the window for painting and Update paints it at once; the wait gives
        // the display time to follow before the grab.
        m_window->Refresh();
        m_window->Update();
        runMainLoopFor(std::chrono::milliseconds(200));
        const std::string expected = m_folder.path(name + "_expected.png");
        const std::string shown = m_folder.path(name + "_shown.png");
        writeExpected(expected);
        const wxRect rect = m_window->GetScreenRect();
        EXPECT_TRUE(lumi_test::grabScreen(rect.x, rect.y, rect.width, rect.height, shown));
        return lumi_test::differingPixels(expected, shown, "3%");
    }

    CPositionSelectionWindow* m_window = nullptr;
    lumi_test::CTempFolder m_folder;
};

TEST_F(CPositionSelectionWindowTest, CodesAndCells) {
    EXPECT_EQ(m_window->GetSize(), wxSize(98, 98));
    // Three cells of 32 cover 96 of the 98 pixels, so two pixels at the right and bottom lie
    // beyond the last cell.
    EXPECT_EQ(m_window->getCellSize(), 32);
    EXPECT_EQ(m_window->getPosition(), 4);
    // Codes out of range are ignored, not clamped: 9 and -1 both leave 4.
    m_window->setPosition(9);
    m_window->setPosition(-1);
    EXPECT_EQ(m_window->getPosition(), 4);
    m_window->setPosition(6);
    EXPECT_EQ(m_window->getPosition(), 6);
    // setCell does clamp: column 7 becomes 2 and row -3 becomes 0, which gives 0 * 3 + 2 = 2.
    m_window->setCell(7, -3);
    EXPECT_EQ(m_window->getPosition(), 2);
}

TEST_F(CPositionSelectionWindowTest, ARealPressAtTheRightEdgeOfTheMiddleRowPicksCodeFive) {
    showFrame();
    // x = 97 gives 97 / 32 = 3, which is clamped to the last column.
    wxUIActionSimulator input;
    // The y of 48 gives row 48 / 32 = 1, so the code is 1 * 3 + 2 = 5.
    input.MouseMove(m_window->ClientToScreen(wxPoint(97, 48)));
    runMainLoopFor(std::chrono::milliseconds(50));
    input.MouseClick();
    ASSERT_TRUE(runMainLoopUntil([this] { return m_window->getPosition() != 4; }));
    EXPECT_EQ(m_window->getPosition(), 5);
    EXPECT_EQ(screenDiffersFromExpected("right"), 0);
}

TEST_F(CPositionSelectionWindowTest, ADisabledChooserIsFadedOnTheScreenAndRecoversWhenEnabled) {
    showFrame();
    const wxBitmap enabledPicture = m_window->getShownPicture();
    m_window->Enable(false);
    const wxImage faded = m_window->getShownPicture().ConvertToImage();
    ASSERT_TRUE(faded.HasAlpha());
    // The highest alpha is taken because parts of the picture may be more transparent than the
    // rest.
    int highest = 0;
    for (int y = 0; y < faded.GetHeight(); ++y)
        for (int x = 0; x < faded.GetWidth(); ++x)
            highest = std::max<int>(highest, faded.GetAlpha(x, y));
    EXPECT_EQ(highest, 60);
    EXPECT_EQ(screenDiffersFromExpected("disabled"), 0);

    m_window->Enable(true);
    // IsSameAs compares the shared bitmap data, not the pixels, so enabling has to bring back the
    // same bitmap.
    EXPECT_TRUE(m_window->getShownPicture().IsSameAs(enabledPicture));
    EXPECT_EQ(screenDiffersFromExpected("enabled"), 0);
}

TEST_F(CPositionSelectionWindowTest, MissingSkinPicturesGiveADrawnGrid) {
    lumi_test::CTempFolder emptySkin;
    CSkinManager skins(wxFileName::DirName(emptySkin.path()));
    auto* window = new CPositionSelectionWindow(m_frame, skins);
    // Without pictures the size is exactly three cells of 32.
    EXPECT_EQ(window->GetSize(), wxSize(96, 96));
    EXPECT_EQ(window->getCellSize(), 32);
    window->setPosition(0);
    EXPECT_TRUE(window->getShownPicture().IsOk());
}

}  // namespace
}  // namespace med
