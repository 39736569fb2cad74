// The text effect dialog under Xvfb, run modally and driven through its
// controls: the placeholder list, the changed flag, and settings written
// back only on OK. The font dialog is answered by the test's modal hook.
#include "med/dialogs/effect_dialog.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>

#include "dialog_test_fixture.h"
#include "graphics/components/color_combo_box.h"
#include "med/dialogs/position_selection_window.h"
#include "med/effects/text_effect.h"

namespace med {
namespace {

// Checks how three flags become a placeholder text, and how the dialog carries a text effect's
// settings into its controls and back. A dialog test queues its clicks with CallAfter and then
// calls edit, which blocks in the modal loop; the queued lambda runs inside that loop and ends it
// with a button. Checks in the lambda therefore see the open dialog, and those after edit see what
// reached the effect. The effect's enabled flag reports whether the last edit changed something.
TEST(TextEffectPlaceholdersTest, FollowTheFlagsInTheirOrder) {
    struct SCase {
        bool date, filename, dimensions;
        const char* text;
    };
    // The parts keep the order date, file name, dimensions and are joined by ";" with none at
    // either end. With the file name off, the other two close up to "%DATE%;%DIMENSIONS%"; with no
    // flag set the text is empty.
    const SCase cases[] = {
        {false, false, false, ""},
        {true, false, false, "%DATE%"},
        {false, true, false, "%FILENAME%"},
        {false, false, true, "%DIMENSIONS%"},
        {true, false, true, "%DATE%;%DIMENSIONS%"},
        {false, true, true, "%FILENAME%;%DIMENSIONS%"},
        {true, true, true, "%DATE%;%FILENAME%;%DIMENSIONS%"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        EXPECT_EQ(textEffectPlaceholders(c.date, c.filename, c.dimensions), c.text) << "case " << i;
    }
}

class CEffectDialogTest : public med_dialogs_test::CDialogTest {
protected:
    void SetUp() override {
        CDialogTest::SetUp();
        m_effect = peru::newObject<CTextEffect>();
        // The flags and the text below agree with each other, so an OK without changes has to give
        // "%DATE%" again.
        m_effect->setShown(true);
        m_effect->setDateShown(true);
        m_effect->setPosition(2);
        m_effect->setColour(wxColour(10, 200, 30));
        m_effect->setText("%DATE%");
        // Starts as true, so the false seen after an unchanged OK must have been written by edit.
        m_effect->setEnabled(true);
        m_dialog = new CEffectDialog(m_frame, *m_skins);
    }
    // The dialog goes before the base class's teardown, the reverse of SetUp, because it was built
    // on the base's m_frame and m_skins.
    void TearDown() override {
        m_dialog->Destroy();
        CDialogTest::TearDown();
    }

    peru::P<CTextEffect> m_effect;
    CEffectDialog* m_dialog = nullptr;
};

// edit returns true for OK even when nothing was changed; only isEnabled tells the two cases
// apart.
TEST_F(CEffectDialogTest, OkWithoutChangesKeepsEverythingAndClearsTheChangedFlag) {
    const wxFont font = m_effect->getFont();
    m_dialog->CallAfter([this] {
        EXPECT_FALSE(m_dialog->hasChanges());
        EXPECT_EQ(m_dialog->getPositionWindow()->getPosition(), 2);
        EXPECT_EQ(m_dialog->getColourBox()->getColour(), wxColour(10, 200, 30));
        EXPECT_TRUE(m_dialog->getFontButton()->GetLabel().StartsWith("Font: "));
        click(*m_dialog, "OkButton");
    });
    EXPECT_TRUE(m_dialog->edit(m_effect));
    EXPECT_FALSE(m_effect->isEnabled());
    EXPECT_TRUE(m_effect->isShown());
    EXPECT_TRUE(m_effect->isDateShown());
    EXPECT_FALSE(m_effect->isFilenameShown());
    EXPECT_EQ(m_effect->getText(), "%DATE%");
    EXPECT_EQ(m_effect->getPosition(), 2);
    EXPECT_EQ(m_effect->getColour(), wxColour(10, 200, 30));
    EXPECT_EQ(m_effect->getFont(), font);
}

// Runs the dialog twice on one effect, first adding placeholders and then taking some away.
TEST_F(CEffectDialogTest, TheCheckBoxesBuildThePlaceholderList) {
    m_dialog->CallAfter([this] {
        toggle(*m_dialog, "FilenameCheckBox");
        toggle(*m_dialog, "DimensionsCheckBox");
        EXPECT_TRUE(m_dialog->hasChanges());
        click(*m_dialog, "OkButton");
    });
    ASSERT_TRUE(m_dialog->edit(m_effect));
    EXPECT_EQ(m_effect->getText(), "%DATE%;%FILENAME%;%DIMENSIONS%");
    EXPECT_TRUE(m_effect->isEnabled());

    // The second run loads what the first one wrote, so all three boxes are on and both toggles
    // switch off, leaving the file name alone.
    m_dialog->CallAfter([this] {
        toggle(*m_dialog, "DateCheckBox");
        toggle(*m_dialog, "DimensionsCheckBox");
        click(*m_dialog, "OkButton");
    });
    ASSERT_TRUE(m_dialog->edit(m_effect));
    EXPECT_EQ(m_effect->getText(), "%FILENAME%");
    EXPECT_FALSE(m_effect->isDateShown());
}

TEST_F(CEffectDialogTest, FontColourAndPositionAreWrittenOnlyOnOk) {
    const wxFont boldItalic(wxFontInfo(20).FaceName("DejaVu Sans").Bold().Italic());
    // The font dialog hands out this font and colour each time it opens; without a font set here
    // it would answer Cancel.
    m_answers.font = boldItalic;
    m_answers.fontColour = wxColour(200, 0, 100);
    const wxFont oldFont = m_effect->getFont();
    // Changes the font and colour through the font dialog and the position directly. Both runs
    // below use it, so they differ only in the closing button.
    const auto choose = [this] {
        clickButton(m_dialog->getFontButton());
        m_dialog->getPositionWindow()->setPosition(7);
    };
    // Capturing locals by reference works because edit does not return before this lambda has run
    // and clicked a button.
    m_dialog->CallAfter([&] {
        choose();
        // The font is bold and italic, but the label ends with "Bold" and names no italic after
        // it.
        EXPECT_TRUE(m_dialog->getFontButton()->GetLabel().EndsWith(", 20, Bold"));
        // The colour picked in the font dialog is passed on to the dialog's own colour box.
        EXPECT_EQ(m_dialog->getColourBox()->getColour(), wxColour(200, 0, 100));
        click(*m_dialog, "CancelButton");
    });
    EXPECT_FALSE(m_dialog->edit(m_effect));
    EXPECT_EQ(m_answers.fontDialogs, 1);
    EXPECT_EQ(m_effect->getFont(), oldFont);
    EXPECT_EQ(m_effect->getColour(), wxColour(10, 200, 30));
    EXPECT_EQ(m_effect->getPosition(), 2);
    EXPECT_FALSE(m_effect->isEnabled());  // cleared even by Cancel

    m_dialog->CallAfter([&] {
        choose();
        click(*m_dialog, "OkButton");
    });
    ASSERT_TRUE(m_dialog->edit(m_effect));
    EXPECT_TRUE(m_effect->isEnabled());
    EXPECT_EQ(m_effect->getFont().GetPointSize(), 20);
    EXPECT_EQ(m_effect->getFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(m_effect->getColour(), wxColour(200, 0, 100));
    EXPECT_EQ(m_effect->getPosition(), 7);
}

// Picks the same font twice and puts the label into lower case in between; the second pick must
// leave the button alone.
TEST_F(CEffectDialogTest, TheFontLabelIsKeptWhenItDiffersOnlyInCase) {
    m_answers.font = wxFont(wxFontInfo(14).FaceName("DejaVu Sans").Italic());
    m_dialog->CallAfter([this] {
        wxButton* button = m_dialog->getFontButton();
        clickButton(button);
        const wxString label = button->GetLabel();
        EXPECT_TRUE(label.EndsWith(", 14, Italic")) << label;
        // The lower case serves as a mark: had the second pick set the label again, its capitals
        // would be back.
        button->SetLabel(label.Lower());
        clickButton(button);
        EXPECT_EQ(button->GetLabel(), label.Lower());
        click(*m_dialog, "CancelButton");
    });
    EXPECT_FALSE(m_dialog->edit(m_effect));
}

TEST_F(CEffectDialogTest, HiddenEffectDisablesTheSettingsButStillWritesThem) {
    m_dialog->CallAfter([this] {
        toggle(*m_dialog, "ShowTextEffectCheckBox");
        EXPECT_FALSE(m_dialog->FindWindow(XRCID("PositionPanel"))->IsEnabled());
        EXPECT_FALSE(m_dialog->FindWindow(XRCID("TextEditorPanel"))->IsEnabled());
        EXPECT_FALSE(m_dialog->FindWindow(XRCID("DataInfoPanel"))->IsEnabled());
        // Toggled after the panels were disabled, and still expected in the effect and its text
        // after OK.
        toggle(*m_dialog, "FilenameCheckBox");
        click(*m_dialog, "OkButton");
    });
    ASSERT_TRUE(m_dialog->edit(m_effect));
    EXPECT_FALSE(m_effect->isShown());
    EXPECT_TRUE(m_effect->isFilenameShown());
    EXPECT_EQ(m_effect->getText(), "%DATE%;%FILENAME%");
}

}  // namespace
}  // namespace med
