// The settings dialog over a test application object and an
// internet-services manager on a fake library: the person's answers are
// given where the dialog would run modally.
#include "med/shell/settings_dialog.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "med/app_test_folders.h"
#include "med/inet/fake_zunet.h"
#include "med/inet/tlm_inet_manager.h"
#include "med/shell/movie_editor_app.h"
#include "support/gui_app.h"

namespace med {
namespace {

std::string labelText(const wxString& text) { return std::string(text.utf8_str().data()); }

/// Runs `answer` in place of the modal loop and keeps the message boxes.
class CAnsweredSettingsDialog : public CSettingsDialog {
public:
    using CSettingsDialog::CSettingsDialog;

    // Without an answer the run counts as cancelled. Otherwise the answer works on the live
    // controls, and its return value stands for the button that closed the dialog.
    int ShowModal() override { return answer ? answer(*this) : wxID_CANCEL; }

    template <class T>
    T* find(const char* name) {
        // The lookup goes by the control's name in the XRC resource. The tests use the result
        // unchecked, so a renamed control in med.xrc has to be renamed here too.
        return XRCCTRL(*this, name, T);
    }

    std::function<int(CAnsweredSettingsDialog&)> answer;
    std::vector<std::string> messages;

protected:
    // Recording replaces the real box, which would block the test waiting for a click. Caption and
    // text are joined as "Information: In order to ...", so one string comparison covers both; the
    // style flags are dropped.
    void showMessage(const wxString& text, const wxString& caption, long) override {
        messages.push_back(labelText(caption) + ": " + labelText(text));
    }
};

class CSettingsDialogTest : public lumi_test::CGuiTest, public med_test::CAppTestFolders {
protected:
    void SetUp() override {
        // The process-wide application object gives the skin manager its folder.
        environment.set("TMPDIR", folder.path("temp"));
        environment.set("XDG_DATA_HOME", folder.path("data"));
        // The handlers have to be registered before the dialog builds its controls from the loaded
        // resource, since they create the control classes named there.
        wxXmlResource::Get()->InitAllHandlers();
        ASSERT_TRUE(wxXmlResource::Get()->Load(wxString::FromUTF8(program("skins/default/med.xrc"))));
        // The fake is one shared object, so it is put back to its initial state here; otherwise
        // channels and recorded calls of one test would show up in the next.
        med_test::fakeZunet() = med_test::SFakeZunet();
    }

    /// Runs the common settings once with `answer`; the dialog's messages
    /// land in `messages`.
    bool runCommon(std::function<int(CAnsweredSettingsDialog&)> answer) {
        // The dialog lives on the heap because wxWidgets deletes a window itself after Destroy().
        // Its messages are copied out before that call, and the assignment replaces those of the
        // previous run, so a test can expect one message and then none.
        auto* dialog = new CAnsweredSettingsDialog(nullptr, *app);
        dialog->answer = std::move(answer);
        const bool ok = dialog->runCommonSettings();
        messages = dialog->messages;
        dialog->Destroy();
        return ok;
    }

    // Built from the inherited test folders before SetUp runs, and kept for the whole test, so a
    // second runCommon sees what the first one stored.
    peru::P<CMovieEditorApp> app = peru::newObject<CMovieEditorApp>(roots);
    std::vector<std::string> messages;
};

TEST_F(CSettingsDialogTest, DurationIsClampedToTheSliderAndStored) {
    // Both values are ones the slider cannot show as they are: 99.5 lies above the maximum of 60,
    // and 2.9 has a fraction, which is dropped to give 2 instead of being rounded to 3.
    app->setGlobalElementDuration(99.5);
    app->setGlobalFadeInOutDuration(2.9);
    std::string shown;
    EXPECT_TRUE(runCommon([&](CAnsweredSettingsDialog& dialog) {
        // The labels are read while the dialog is open, as the controls are gone once runCommon
        // returns.
        shown = labelText(dialog.find<wxStaticText>("CurDurationLabel")->GetLabel()) + " " +
                labelText(dialog.find<wxStaticText>("MaxDurationLabel")->GetLabel()) + " " +
                labelText(dialog.find<wxStaticText>("CurFadeLabel")->GetLabel());
        return int(wxID_OK);
    }));
    EXPECT_EQ(shown, "60s 60s 2s");
    // The answer moved no slider, so pressing OK alone replaces the stored 99.5 and 2.9 with the
    // values shown.
    EXPECT_EQ(app->getGlobalElementDuration(), 60);
    EXPECT_EQ(app->getGlobalFadeInOutDuration(), 2);
    EXPECT_TRUE(messages.empty());
}

TEST_F(CSettingsDialogTest, AutosaveOffStoresZeroAndReopensWithFive) {
    app->setAutosaveInterval(12);
    std::string shown;
    EXPECT_TRUE(runCommon([&](CAnsweredSettingsDialog& dialog) {
        shown = labelText(dialog.find<wxTextCtrl>("AutosaveMinutesEdit")->GetValue());
        dialog.find<wxCheckBox>("AutoSafeCheckbox")->SetValue(false);
        return int(wxID_OK);
    }));
    EXPECT_EQ(shown, "12");
    // Zero is the stored form of "off"; the 12 minutes are not kept beside it. That is why the
    // next run has no earlier interval to offer and shows 5.
    EXPECT_EQ(app->getAutosaveInterval(), 0);
    EXPECT_TRUE(runCommon([&](CAnsweredSettingsDialog& dialog) {
        shown = labelText(dialog.find<wxTextCtrl>("AutosaveMinutesEdit")->GetValue());
        dialog.find<wxCheckBox>("AutoSafeCheckbox")->SetValue(true);
        // ChangeValue sets the text without sending a text event, so the result rests on what the
        // field holds when the dialog is accepted. The box is ticked, yet the empty field still
        // gives 0.
        dialog.find<wxTextCtrl>("AutosaveMinutesEdit")->ChangeValue("");
        return int(wxID_OK);
    }));
    EXPECT_EQ(shown, "5");
    EXPECT_EQ(app->getAutosaveInterval(), 0);  // no digits switch autosave off
}

TEST_F(CSettingsDialogTest, RestartMessagesForLineWrapAndHardware) {
    app->setTrackListBoxLineWrap(false);
    app->setHardwareSupport(false);
    EXPECT_TRUE(runCommon([](CAnsweredSettingsDialog& dialog) {
        dialog.find<wxCheckBox>("LineWrapCheckBox")->SetValue(true);
        return int(wxID_OK);
    }));
    ASSERT_EQ(messages.size(), 1u);
    // rfind with position 0 tests for a prefix, so the rest of the message, after "the setting ",
    // is left open.
    EXPECT_EQ(messages[0].rfind("Error: After restarting the program, the setting ", 0), 0u);
    // The message speaks of a restart, but the new value is already stored in the application
    // object.
    EXPECT_TRUE(app->isTrackListBoxLineWrap());

    EXPECT_TRUE(runCommon([](CAnsweredSettingsDialog& dialog) {
        auto* box = dialog.find<wxCheckBox>("LineWrapCheckBox");
        // Two flips bring the box back to its stored state. No message may follow, as the final
        // value counts and not the fact that the box was touched.
        box->SetValue(!box->GetValue());
        box->SetValue(!box->GetValue());
        return int(wxID_OK);
    }));
    EXPECT_TRUE(messages.empty());

    EXPECT_TRUE(runCommon([](CAnsweredSettingsDialog& dialog) {
        dialog.find<wxCheckBox>("HardwareSupportCheckBox")->SetValue(true);
        return int(wxID_OK);
    }));
    EXPECT_EQ(messages, std::vector<std::string>{"Information: In order to apply the graphics "
                                                 "hardware settings, you have to restart the "
                                                 "program."});
    EXPECT_TRUE(app->isHardwareSupport());

    // Cancelling applies nothing.
    EXPECT_FALSE(runCommon([](CAnsweredSettingsDialog& dialog) {
        dialog.find<wxCheckBox>("HardwareSupportCheckBox")->SetValue(false);
        // A code other than wxID_CANCEL is used on purpose of coverage: it too makes the run
        // return false and leaves the stored hardware setting on.
        return int(wxID_ABORT);
    }));
    EXPECT_TRUE(app->isHardwareSupport());
}

TEST_F(CSettingsDialogTest, OnlyConfigurableChannelsAreListedAndSwitched) {
    // Three channels exist but just "second" is marked as allowed, so "first" and "third" must
    // stay off the page. Its enabled flag makes its box start ticked.
    med_test::fakeZunet().channelIds = {L"first", L"second", L"third"};
    med_test::fakeZunet().allowed[L"second"] = 1;
    med_test::fakeZunet().enabled[L"second"] = 1;
    auto inet = peru::newObject<tlm_manager2::CTlmInetManager>(
        nullptr, u"p", u"0866", u"3", u"", u"k", u"en", u"/opt", false,
        med_test::fakeZunetEntryPoints());
    app->setInetManager(THeld<tlm_manager2::CTlmInetManager>::of(inet));
    // Calls recorded while the manager was created and handed over are dropped, so the list
    // checked at the end holds what the dialog run caused.
    med_test::fakeZunet().calls.clear();
    std::vector<std::string> labels;
    EXPECT_TRUE(runCommon([&](CAnsweredSettingsDialog& dialog) {
        auto* notebook = dialog.find<wxNotebook>("SettingsNotebook");
        EXPECT_EQ(notebook->GetPageCount(), 2u);
        EXPECT_EQ(labelText(notebook->GetPageText(1)), "Service channel settings");
        for (wxWindow* row : notebook->GetPage(1)->GetChildren()) {
            // The search starts at the row and not at the dialog, because a search from the dialog
            // by the shared name "CheckBox" could not tell one row from another.
            auto* box = XRCCTRL(*row, "CheckBox", wxCheckBox);
            labels.push_back(labelText(box->GetLabel()) + (box->GetValue() ? " on" : " off"));
            box->SetValue(false);
        }
        return int(wxID_OK);
    }));
    EXPECT_EQ(labels, std::vector<std::string>{"second description on"});
    // Unticking the one listed box gives exactly one call, with 0 for off, and nothing is sent for
    // the two unlisted channels.
    EXPECT_EQ(med_test::fakeZunet().calls, std::vector<std::string>{"ChannelsEnable(second,0)"});
}

TEST_F(CSettingsDialogTest, FontButtonNamesBoldBeforeItalic) {
    wxRichTextAttr attributes = app->getDefaultTextAttributes();
    attributes.SetFontFaceName("DejaVu Sans");
    attributes.SetFontSize(14);
    attributes.SetFontWeight(wxFONTWEIGHT_BOLD);
    // Bold and italic are both set, but the label has room for one style name: the expected text
    // ends in "Bold" with no mention of italic.
    attributes.SetFontStyle(wxFONTSTYLE_ITALIC);
    attributes.SetTextColour(wxColour(10, 20, 30));
    app->setDefaultTextAttributes(attributes);
    std::string label;
    EXPECT_TRUE(runCommon([&](CAnsweredSettingsDialog& dialog) {
        // The font button is found by its window id 0, not by an XRC name as the other controls
        // are.
        label = labelText(dynamic_cast<wxButton*>(dialog.FindWindow(0))->GetLabel());
        return int(wxID_OK);
    }));
    EXPECT_EQ(label, "Font: DejaVu Sans, 14, Bold");
    EXPECT_EQ(app->getDefaultTextAttributes().GetTextColour(), wxColour(10, 20, 30));
    EXPECT_EQ(app->getDefaultTextAttributes().GetFontWeight(), wxFONTWEIGHT_BOLD);
}

/// The font button is made 150 pixels wide; a longer label widens it, and
/// the dialog holds the wider row, instead of cutting the label off.
TEST_F(CSettingsDialogTest, FontButtonShowsItsWholeLabel) {
    wxRichTextAttr attributes = app->getDefaultTextAttributes();
    attributes.SetFontFaceName("DejaVu Sans Mono");
    attributes.SetFontSize(12);
    attributes.SetFontWeight(wxFONTWEIGHT_NORMAL);
    attributes.SetFontStyle(wxFONTSTYLE_NORMAL);
    app->setDefaultTextAttributes(attributes);
    runCommon([](CAnsweredSettingsDialog& dialog) {
        auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(0));
        const int text = button->GetTextExtent(button->GetLabel()).x;
        EXPECT_GE(button->GetSize().x, text + 12) << button->GetLabel();
        const wxRect shown = dialog.GetClientRect();
        // The button's rectangle is taken through screen coordinates, which holds however deeply
        // its parent is nested. Both right edges are inclusive pixel positions, so equality still
        // means inside.
        const wxPoint right = dialog.ScreenToClient(button->GetScreenRect().GetTopRight());
        EXPECT_LE(right.x, shown.GetRight()) << "the button lies inside the dialog";
        return int(wxID_CANCEL);
    });
}

TEST_F(CSettingsDialogTest, DurationSettingsIncludeThePicture) {
    // Half a second lies below what the dialog shows, so the label reads "1s" before the slider is
    // moved to 7.
    app->setGlobalPictureDuration(0.5);
    auto* dialog = new CAnsweredSettingsDialog(nullptr, *app);
    dialog->answer = [](CAnsweredSettingsDialog& shown) {
        EXPECT_EQ(labelText(shown.find<wxStaticText>("CurPictureLabel")->GetLabel()), "1s");
        shown.find<wxSlider>("PictureSlider")->SetValue(7);
        return int(wxID_OK);
    };
    // This test drives the dialog directly because runCommon opens the common settings, not the
    // duration settings.
    EXPECT_TRUE(dialog->runDurationSettings());
    dialog->Destroy();
    EXPECT_EQ(app->getGlobalPictureDuration(), 7);
}

}  // namespace
}  // namespace med
