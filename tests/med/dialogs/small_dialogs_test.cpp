// The name dialog and the subtitle timing dialog under Xvfb, run modally
// and driven through their controls; message boxes are answered by the
// test's modal hook.
#include "med/dialogs/edit_graphic_element_dialog.h"
#include "med/dialogs/edit_title_dialog.h"

#include <string>

#include <gtest/gtest.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialog_test_fixture.h"

namespace med {
namespace {

using med_dialogs_test::CDialogTest;

// Drives two small modal dialogs, one that edits a name and one that edits a duration and a fade
// time. The actions are queued with CallAfter before edit is called, since edit blocks until a
// button ends the dialog; edit then reports through its result and through the variables passed to
// it. The dialogs live on the stack, so the queued lambdas may refer to them and to the test's
// locals.
class CEditTitleDialogTest : public CDialogTest {};

TEST_F(CEditTitleDialogTest, RefusesEmptyNamesAndHashesButTakesBlanks) {
    CEditTitleDialog dialog(m_frame, "Theme name", "Name your theme.", *m_skins);
    EXPECT_EQ(dialog.GetTitle(), "Theme name");
    wxString name = "old";
    // Filled inside the modal loop and compared after edit has returned.
    std::vector<bool> stillOpen;
    dialog.CallAfter([&] {
        auto* edit = XRCCTRL(dialog, "TitleEdit", wxTextCtrl);
        EXPECT_EQ(edit->GetValue(), "old");
        // Each refused name brings up one message box, which the fixture answers, and the dialog
        // stays open for the next try.
        for (const char* refused : {"", "my#theme"}) {
            edit->SetValue(refused);
            click(dialog, "OkButton");
            stillOpen.push_back(dialog.IsModal());
        }
        // Blanks are not trimmed, so three of them count as a name and end the dialog.
        edit->SetValue("   ");
        click(dialog, "OkButton");
    });
    EXPECT_TRUE(dialog.edit(name));
    EXPECT_EQ(name, "   ");
    EXPECT_EQ(stillOpen, (std::vector<bool>{true, true}));
    // Two messages for two refusals; the accepted name brings up none.
    ASSERT_EQ(m_answers.messages.size(), 2u);
    EXPECT_EQ(m_answers.messages[0].text, "Please enter a title");
    EXPECT_EQ(m_answers.messages[0].caption, "Missing title");
    EXPECT_TRUE(m_answers.messages[0].style & wxICON_ERROR);
    EXPECT_EQ(m_answers.messages[1].text, "Name contains invalid characters.");
    EXPECT_EQ(m_answers.messages[1].caption, "Edit name");
}

TEST_F(CEditTitleDialogTest, CancelKeepsTheName) {
    CEditTitleDialog dialog(m_frame, "Theme name", "", *m_skins);
    wxString name = "kept";
    dialog.CallAfter([&] {
        XRCCTRL(dialog, "TitleEdit", wxTextCtrl)->SetValue("other");
        click(dialog, "CancelButton");
    });
    EXPECT_FALSE(dialog.edit(name));
    EXPECT_EQ(name, "kept");
}

TEST(FormatSecondsTest, MinutesTakeTwoDigitSeconds) {
    // Below 60 the text is plain seconds; from there on it is minutes and two-digit seconds, so 65
    // gives 1 and 05. There is no hour part: 3600 stays "60:00".
    const std::pair<int, const char*> cases[] = {
        {0, "0s"}, {59, "59s"}, {60, "1:00"}, {65, "1:05"}, {75, "1:15"}, {90, "1:30"},
        {3600, "60:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(CEditGraphicElementDialog::formatSeconds(seconds), text) << seconds;
}

class CEditGraphicElementDialogTest : public CDialogTest {
protected:
    static wxString label(wxWindow& dialog, const char* name) {
        return XRCCTRL(dialog, name, wxStaticText)->GetLabel();
    }
};

TEST_F(CEditGraphicElementDialogTest, TenthsOfASecondUpToTheEndOfTheVideo) {
    CEditGraphicElementDialog dialog(m_frame, *m_skins);
    EXPECT_EQ(label(dialog, "MinDurationLabel"), "1s");
    EXPECT_EQ(label(dialog, "MinFadeInOutLabel"), "0s");
    dialog.setMaxDuration(12.34);
    wxSlider* duration = dialog.getDurationSlider();
    // The duration slider counts tenths of a second: the minimum of 1s is 10, and 12.34 s is 123.4
    // tenths, cut to 123.
    EXPECT_EQ(duration->GetMin(), 10);
    EXPECT_EQ(duration->GetMax(), 123);
    EXPECT_EQ(label(dialog, "MaxDurationLabel"), "12.3s");

    double seconds = 4.25;  // halves round up: 43 tenths
    double fade = 90.9;     // truncated
    dialog.CallAfter([&] {
        EXPECT_EQ(duration->GetValue(), 43);
        EXPECT_EQ(label(dialog, "CurDurationLabel"), "4.3s");
        // The fade slider counts whole seconds: 90.9 becomes 90, shown as 1:30.
        EXPECT_EQ(label(dialog, "CurFadeInOutLabel"), "1:30");
        // The last step of the slider stands for the end of the video, so its label is a text and
        // not "12.3s"; one step lower shows a time again.
        slide(duration, 123);
        EXPECT_EQ(label(dialog, "CurDurationLabel"), "Until end of video");
        slide(duration, 122);
        EXPECT_EQ(label(dialog, "CurDurationLabel"), "12.2s");
        slide(dialog.getFadeSlider(), 0);
        EXPECT_EQ(label(dialog, "CurFadeInOutLabel"), "no fading");
        slide(dialog.getFadeSlider(), 3);
        click(dialog, "OkButton");
    });
    ASSERT_TRUE(dialog.edit(seconds, fade));
    // 122 tenths are written back as 12.2 seconds.
    EXPECT_DOUBLE_EQ(seconds, 12.2);
    EXPECT_DOUBLE_EQ(fade, 3);
}

TEST_F(CEditGraphicElementDialogTest, AbortGivesMinusOneTwiceAndOutOfRangeValuesAreClamped) {
    CEditGraphicElementDialog dialog(m_frame, *m_skins);
    dialog.setMaxDuration(5);
    double seconds = 99;
    double fade = -7;
    dialog.CallAfter([&] {
        // 99 s would be 990 tenths and is held at the maximum of 5 s, which is 50; the fade of -7
        // is raised to 0.
        EXPECT_EQ(dialog.getDurationSlider()->GetValue(), 50);
        EXPECT_EQ(dialog.getFadeSlider()->GetValue(), 0);
        click(dialog, "AbortButton");
    });
    // Abort overwrites both variables, unlike Cancel in the name dialog, which keeps the old name.
    EXPECT_FALSE(dialog.edit(seconds, fade));
    EXPECT_EQ(seconds, -1);
    EXPECT_EQ(fade, -1);
}

TEST_F(CEditGraphicElementDialogTest, AMaximumBelowTheMinimumKeepsARange) {
    CEditGraphicElementDialog dialog(m_frame, *m_skins);
    dialog.setMaxDuration(0.2);
    // The second call shows that the minimum is not converted again, which would turn 10 into 100.
    // The maximum asked for, 2 tenths, lies below that minimum.
    dialog.setMaxDuration(0.2);
    // The minimum turned into tenths once; the toolkit keeps a range of at
    // least one step.
    EXPECT_EQ(dialog.getDurationSlider()->GetMin(), 10);
    EXPECT_GE(dialog.getDurationSlider()->GetMax(), 10);
    EXPECT_LE(dialog.getDurationSlider()->GetMax(), 11);
}

}  // namespace
}  // namespace med
