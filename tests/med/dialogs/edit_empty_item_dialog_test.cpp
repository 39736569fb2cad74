// The blank item dialog under Xvfb over a test application object: kind and
// colour written only on OK, the application's custom colours offered to and
// kept from the colour dialog (answered by the test's modal hook), and the
// preview on the screen after its fade: the plain colour, or the skin's
// gradient in the colour.
#include "med/dialogs/edit_empty_item_dialog.h"

#include <chrono>
#include <string>

#include <gtest/gtest.h>
#include <wx/radiobut.h>

#include "dialog_test_fixture.h"
#include "graphics/components/view.h"
#include "med/app_test_folders.h"
#include "med/shell/movie_editor_app.h"
#include "support/main_loop.h"
#include "support/screen_grab.h"

namespace med {
namespace {

using peru::testing::runMainLoopFor;
using peru::testing::runMainLoopUntil;

// Needs no window, so it is a plain test without the dialog fixture. The indexes 2 and -1 lie just
// outside the two named kinds, and the upper-case name shows that the comparison respects case.
TEST(EmptyItemNamesTest, KindsAndTheirProjectNames) {
    EXPECT_EQ(emptyItemBackgroundTypeName(0), "bt_singlecolor");
    EXPECT_EQ(emptyItemBackgroundTypeName(1), "bt_gradient");
    EXPECT_EQ(emptyItemBackgroundTypeName(2), "");
    EXPECT_EQ(emptyItemBackgroundTypeName(-1), "");
    EXPECT_TRUE(isGradientBackground("bt_gradient"));
    EXPECT_FALSE(isGradientBackground("BT_GRADIENT"));
    EXPECT_FALSE(isGradientBackground("bt_singlecolor"));
    CEmptyItemData item;
    EXPECT_EQ(item.getColour(), *wxWHITE);
    EXPECT_EQ(item.getKind(), kEmptyItemColour);
}

class CEditEmptyItemDialogTest : public med_dialogs_test::CDialogTest {
protected:
    void SetUp() override {
        CDialogTest::SetUp();
        m_folders = std::make_unique<med_test::CAppTestFolders>();
        m_app = peru::newObject<CMovieEditorApp>(m_folders->roots);
        // Set before the dialog is made, so a later test can find it in slot 3 among the colours
        // offered and see that it is still there afterwards.
        m_app->setCustomColour(3, wxColour(1, 2, 3));
        m_dialog = new CEditEmptyItemDialog(m_frame, *m_app, *m_skins);
    }
    void TearDown() override {
        m_dialog->Destroy();
        m_app = nullptr;
        CDialogTest::TearDown();
    }
    bool isGradientSelected() const {
        return XRCCTRL(*m_dialog, "UseGradientBackgroundButton", wxRadioButton)->GetValue();
    }
    /// Waits for the preview's fade and grabs the preview from the screen.
    wxImage shownPreview() {
        // Works while the dialog is open, so it is called from the steps queued for the modal
        // loop. A transition controller that is gone means that the fade is over; a grab before
        // that would catch mixed colours.
        graphics::components::CView* preview = m_dialog->getPreview();
        EXPECT_TRUE(runMainLoopUntil([&] { return !preview->getTransitionController(); }));
        preview->Refresh();
        // Refresh just marks the preview for painting. The loop has to run for a moment so that
        // the paint reaches the screen before it is grabbed.
        runMainLoopFor(std::chrono::milliseconds(200));
        const wxRect rect = preview->GetScreenRect();
        const std::string path = std::getenv("LUMI_KEEP_PREVIEW") ? std::string("/tmp/h69/preview.png") : m_folders->folder.path("preview.png");
        EXPECT_TRUE(lumi_test::grabScreen(rect.x, rect.y, rect.width, rect.height, path));
        // Read back from the file, so a failed grab gives an image that is not ok, which
        // expectPixel checks before it reads a pixel.
        return wxImage(path);
    }
    // The position is a fraction of the size, so it does not depend on how large the layout makes
    // the preview: 0.5 of a width of 200 is column 100. Fractions must stay below 1, as 1 would
    // lie one past the last pixel. Channels may differ by 4.
    static void expectPixel(const wxImage& image, double fx, double fy, int red, int green,
                            int blue) {
        ASSERT_TRUE(image.IsOk());
        const int x = int(fx * image.GetWidth());
        const int y = int(fy * image.GetHeight());
        EXPECT_NEAR(image.GetRed(x, y), red, 4) << fx << "," << fy;
        EXPECT_NEAR(image.GetGreen(x, y), green, 4) << fx << "," << fy;
        EXPECT_NEAR(image.GetBlue(x, y), blue, 4) << fx << "," << fy;
    }

    std::unique_ptr<med_test::CAppTestFolders> m_folders;
    peru::P<CMovieEditorApp> m_app;
    CEditEmptyItemDialog* m_dialog = nullptr;
};

TEST_F(CEditEmptyItemDialogTest, AGradientItemOpensAsGradientAndOkKeepsIt) {
    CEmptyItemData item;
    item.setKind(kEmptyItemGradient);
    item.setColour(wxColour(200, 100, 0));
    wxImage shown;
    // Queued before edit opens its modal loop and run inside it. The picture must be taken before
    // OK closes the dialog, and it is checked after edit has returned.
    m_dialog->CallAfter([&] {
        EXPECT_TRUE(isGradientSelected());
        shown = shownPreview();
        click(*m_dialog, "OkButton");
    });
    ASSERT_TRUE(m_dialog->edit(item));
    EXPECT_EQ(item.getKind(), kEmptyItemGradient);
    EXPECT_EQ(item.getColour(), wxColour(200, 100, 0));
    // The skin's gradient runs from grey 153 at the top to 129 at the bottom;
    // each channel is the colour's times that grey / 256.
    for (double f : {0.25, 0.5, 0.75}) {
        // Halfway down the grey is 153 - 12 = 141, so red is 200 * 141 / 256 = 110 and green 55.
        // At a quarter it is 147, which gives 114 and 57.
        const double grey = 153 - 24 * f;
        expectPixel(shown, 0.5, f, int(200 * grey / 256), int(100 * grey / 256), 0);
    }
}

TEST_F(CEditEmptyItemDialogTest, ChoosingAColourThenAbortingLeavesTheItemButKeepsCustomColours) {
    CEmptyItemData item;
    item.setColour(wxColour(0, 0, 255));
    m_answers.colour = wxColour(20, 180, 60);
    m_answers.customColour0 = wxColour(9, 8, 7);
    wxImage shown;
    m_dialog->CallAfter([&] {
        EXPECT_FALSE(isGradientSelected());
        // Pressed while the plain colour is selected: the button changes the colour but not the
        // kind, and the preview must show the new colour at once.
        click(*m_dialog, "SelectGradientColorButton");
        EXPECT_EQ(m_dialog->getColour(), wxColour(20, 180, 60));
        shown = shownPreview();
        click(*m_dialog, "AbortButton");
    });
    EXPECT_FALSE(m_dialog->edit(item));
    EXPECT_EQ(item.getColour(), wxColour(0, 0, 255));
    EXPECT_EQ(item.getKind(), kEmptyItemColour);
    // The colour dialog's data has 16 custom slots, and the application's own are offered in them.
    // Slot 0 comes back changed and is kept although the item's edit is aborted, while slot 3
    // stays as it was.
    ASSERT_EQ(m_answers.offeredCustomColours.size(), 16u);
    EXPECT_EQ(m_answers.offeredCustomColours[3], wxColour(1, 2, 3));
    EXPECT_EQ(m_app->getCustomColour(0), wxColour(9, 8, 7));
    EXPECT_EQ(m_app->getCustomColour(3), wxColour(1, 2, 3));
    // Two points at different heights must show the chosen colour itself. Under the gradient the
    // green in the middle would be about 180 * 141 / 256 = 99, far outside the tolerance.
    expectPixel(shown, 0.5, 0.5, 20, 180, 60);
    expectPixel(shown, 0.2, 0.3, 20, 180, 60);
}

TEST_F(CEditEmptyItemDialogTest, BothButtonsEditOneColourWrittenWithTheKindOnOk) {
    CEmptyItemData item;
    m_dialog->CallAfter([&] {
        m_answers.colour = wxColour(10, 20, 30);
        click(*m_dialog, "SelectColorButton");
        m_answers.colour.reset();  // the second dialog is cancelled
        click(*m_dialog, "SelectGradientColorButton");
        // The count shows that the second button did open a dialog. Its cancel must leave the
        // colour from the first button in place.
        EXPECT_EQ(m_answers.colourDialogs, 2);
        EXPECT_EQ(m_dialog->getColour(), wxColour(10, 20, 30));
        auto* gradient = XRCCTRL(*m_dialog, "UseGradientBackgroundButton", wxRadioButton);
        // SetValue sends no event, so the kind that OK writes has to come from the state of the
        // radio button.
        gradient->SetValue(true);
        click(*m_dialog, "OkButton");
    });
    ASSERT_TRUE(m_dialog->edit(item));
    EXPECT_EQ(item.getKind(), kEmptyItemGradient);
    EXPECT_EQ(item.getColour(), wxColour(10, 20, 30));
}

}  // namespace
}  // namespace med
