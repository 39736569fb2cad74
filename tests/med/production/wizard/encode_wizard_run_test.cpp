// The production wizard run modally under Xvfb as a person would go through
// it: the settings a finished run stores and a cancelled one does not, the
// target-file page's name and extension rules, the save dialog, and the
// format page as it looks against a reviewed screen grab.
#include "med/production/wizard/encode_wizard.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/slider.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "med/production/encode_wizard_fixture.h"
#include "peru/win32/os/country_code.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"
#include "support/screen_grab.h"
#include "support/temp_folder.h"

namespace med_test {
namespace {

// Adds what a modal run needs: pressing the wizard's own buttons by window id and asking which
// page is showing. Both work on the wizard of the fixture, so make() has to come first.
class CEncodeWizardRunTest : public CEncodeWizardTest {
protected:
    // ProcessEvent() runs the handlers before it returns, so the page has already changed when the
    // caller checks it. The ASSERT leaves only this helper; the calling test carries on after a
    // missing button.
    void press(wxWindowID id) {
        wxWindow* button = wizard->FindWindow(id);
        ASSERT_TRUE(button) << id;
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    wxString currentPage() {
        // The cast gives null when no page is showing or the page is of another class, and both
        // cases are reported as "none".
        auto* shown = dynamic_cast<med::CXrcHelpWizardPage*>(wizard->GetCurrentPage());
        return shown ? shown->getPageName() : wxString("none");
    }
};

/// The grab of the wizard compared with the reviewed picture `name` (or
/// written there under LUMI_WRITE_REFERENCES=1).
void expectLooksAsReviewed(const std::string& screen, const std::string& name) {
    const std::string reference = LUMI_MED_PRODUCTION_TEST_DATA_DIR "/" + name;
    // Only the first character is looked at, so any value starting with 1 turns writing on.
    // Nothing is compared in that mode, and the test then says nothing about the looks.
    if (const char* write = std::getenv("LUMI_WRITE_REFERENCES"); write && *write == '1') {
        lumi_test::runTool("cp '" + screen + "' '" + reference + "'");
        return;
    }
    // Texts are judged by geometry: a generous fuzz, a few glyph pixels allowed.
    const long differing = lumi_test::differingPixels(screen, reference, "15%");
    // A negative count means that the pictures could not be compared. It would pass the upper
    // limit below, so it needs a check of its own.
    EXPECT_GE(differing, 0) << "no comparable reference for " << name;
    EXPECT_LE(differing, 600) << name;
}

TEST_F(CEncodeWizardRunTest, AFinishedFileRunStoresTheChoices) {
    std::filesystem::create_directories(folder.path("out"));
    app->setLastEncodedFileSaveDir(wxFileName::DirName(wxString::FromUTF8(folder.path("out"))));
    app->setLastQualitySliderPosition(30);
    app->setLastSelectedFormat("fmt.wide");
    app->setLastSelectedProfile("");
    make(1);
    // runWizard() blocks in its modal loop, so the steps are queued beforehand and run once that
    // loop handles events. Queued after the call, they would run only when the wizard had already
    // closed.
    wizard->CallAfter([this] {
        EXPECT_EQ(currentPage(), med::CEncodeWizard::kFormatPage);
        EXPECT_EQ(find<wxSlider>("QualitySlider")->GetValue(), 30);
        // A different format from the stored fmt.wide, so that the final check can tell a newly
        // stored choice from the old setting.
        chooseFormat("fmt.file");
        press(wxID_FORWARD);
        EXPECT_EQ(currentPage(), med::CEncodeWizard::kProfilePage);
        clickEntry(wizard->getProfilePanelsForTesting(wizard->getSelectedFormat().get())[1]);
        press(wxID_FORWARD);
        EXPECT_EQ(currentPage(), med::CEncodeWizard::kQualityPage);
        // No scroll event is sent here. The stored position and the quality of 0.7 must come from
        // the slider itself when the run finishes.
        find<wxSlider>("QualitySlider")->SetValue(70);
        press(wxID_FORWARD);
        EXPECT_EQ(currentPage(), med::CEncodeWizard::kTargetFilePage);
        // The folder comes from the settings, the name from the slideshow and the extension from
        // the profile: prof.small gives .mkv, where the preselected profile gives .mp4 in the save
        // dialog test.
        EXPECT_EQ(find<wxTextCtrl>("FileEdit")->GetValue(),
                  wxString::FromUTF8(folder.path("out/My slideshow.mkv")));
        // The target-file page has no next page, so this press finishes the wizard.
        press(wxID_FORWARD);
    });
    ASSERT_TRUE(wizard->runWizard()) << (wizard->messages.empty() ? "" : wizard->messages[0]);
    EXPECT_EQ(app->getLastQualitySliderPosition(), 70);
    EXPECT_EQ(app->getLastSelectedFormat(), "fmt.file");
    EXPECT_EQ(app->getLastSelectedProfile(), "prof.small");
    EXPECT_EQ(app->getLastEncodedFileSaveDir().GetPath(), wxString::FromUTF8(folder.path("out")));
    EXPECT_EQ(wizard->getTargetFileName(), wxString::FromUTF8(folder.path("out/My slideshow.mkv")));
    EXPECT_DOUBLE_EQ(wizard->getQuality(), 0.7);
    EXPECT_FALSE(wizard->isDvdChosen());
}

TEST_F(CEncodeWizardRunTest, AFinishedDiscRunEmptiesTheProfile) {
    anvil->dvdStates = {2};
    // A stored profile is needed beforehand, otherwise the empty one checked at the end would
    // prove nothing.
    app->setLastSelectedProfile("prof.good");
    app->setLastDiscTitle("");
    app->setLastAddMenuState(false);
    make(3);
    wizard->CallAfter([this] {
        press(wxID_FORWARD);
        EXPECT_EQ(currentPage(), med::CEncodeWizard::kNormPage);
        press(wxID_FORWARD);
        EXPECT_EQ(currentPage(), med::CEncodeWizard::kBurnerPage);
        press(wxID_FORWARD);
        EXPECT_EQ(currentPage(), med::CEncodeWizard::kDiscTitlePage);
        // With no stored disc title the label is made from the slideshow's name, "My slideshow",
        // written without the space and with a capital S.
        EXPECT_EQ(wizard->getDiscLabel(), "MySlideshow");
        EXPECT_FALSE(wizard->isMenuWanted());  // the last disc's choice
        press(wxID_FORWARD);
    });
    ASSERT_TRUE(wizard->runWizard());
    EXPECT_EQ(app->getLastSelectedFormat(), "moviediscdvdoutput");
    // A disc has no profile, so a finished disc run overwrites the stored prof.good with an empty
    // text.
    EXPECT_EQ(app->getLastSelectedProfile(), "");
    EXPECT_TRUE(wizard->isDvdChosen());
    EXPECT_EQ(wizard->getDriveIndex(), 0);
}

TEST_F(CEncodeWizardRunTest, OneOfferedFormatStillStartsOnTheFormatPage) {
    make(1, 60,
         "<mediaformats><format textid=\"only\" text=\"Only\"><profile textid=\"p\">"
         "<video><aspect type=\"16:9\"/></video></profile></format></mediaformats>");
    // One page for the single format and one for the disc road. With the disc road always linked,
    // the count is one more than the number of formats.
    EXPECT_EQ(wizard->getFirstPageForTesting()->nextPages.size(), 2u);
    wizard->CallAfter([this] {
        EXPECT_EQ(currentPage(), med::CEncodeWizard::kFormatPage);
        press(wxID_CANCEL);
    });
    EXPECT_FALSE(wizard->runWizard());
}

TEST_F(CEncodeWizardRunTest, CancellingStoresNothing) {
    app->setLastQualitySliderPosition(30);
    app->setLastSelectedFormat("fmt.wide");
    app->setLastSelectedProfile("prof.wide");
    // A copy taken before the run, to compare with the setting afterwards.
    const wxFileName saveDir = app->getLastEncodedFileSaveDir();
    make(1);
    wizard->CallAfter([this] {
        chooseFormat("fmt.file");
        press(wxID_FORWARD);
        press(wxID_FORWARD);
        find<wxSlider>("QualitySlider")->SetValue(90);
        // By now the format, profile and quality pages have all been left with changed values. A
        // page that stored its choice on leaving, and not on finishing, would show up in the
        // checks below.
        press(wxID_FORWARD);
        press(wxID_CANCEL);
    });
    EXPECT_FALSE(wizard->runWizard());
    EXPECT_EQ(app->getLastQualitySliderPosition(), 30);
    EXPECT_EQ(app->getLastSelectedFormat(), "fmt.wide");
    EXPECT_EQ(app->getLastSelectedProfile(), "prof.wide");
    EXPECT_EQ(app->getLastEncodedFileSaveDir(), saveDir);
}

TEST_F(CEncodeWizardRunTest, TargetFileExtensionRules) {
    make(1);
    ASSERT_TRUE(leave(med::CEncodeWizard::kFormatPage));
    find<wxTextCtrl>("FileEdit")->SetValue("/videos/a.avi");
    // Reading the name only appends a missing extension: a.avi becomes a.avi.mp4 and the text
    // field stays as typed.
    EXPECT_EQ(wizard->getTargetFileName(), "/videos/a.avi.mp4");
    // Entering the page replaces the extension in the field itself, so a.avi becomes a.mp4. After
    // that the getter finds the right extension and adds nothing.
    enter(med::CEncodeWizard::kTargetFilePage);
    EXPECT_EQ(find<wxTextCtrl>("FileEdit")->GetValue(), "/videos/a.mp4");
    EXPECT_EQ(wizard->getTargetFileName(), "/videos/a.mp4");
}

TEST_F(CEncodeWizardRunTest, TheSaveDialogForcesTheProfilesExtension) {
    make(1);
    ASSERT_TRUE(leave(med::CEncodeWizard::kFormatPage));
    find<wxTextCtrl>("FileEdit")->SetValue(wxString::FromUTF8(folder.path("start/a.mp4")));
    wxString shownTitle, shownName, shownFolder, shownFilter;
    // Stands in for the real dialog, which would block the test. It records what it was offered
    // and returns true, as if a file had been picked.
    wizard->saveDialog = [&](const wxString& title, const wxString& name, const wxString& start,
                             const wxString& filter, wxFileName& chosen) {
        shownTitle = title;
        shownName = name;
        shownFolder = start;
        shownFilter = filter;
        chosen = wxFileName(wxString::FromUTF8(folder.path("picked/movie.avi")));
        return true;
    };
    wxCommandEvent click(wxEVT_BUTTON, XRCID("SelectFileButton"));
    find<wxWindow>("SelectFileButton")->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(shownTitle, "Please select a target file.");
    // The proposed name comes from the slideshow, while the start folder comes from the text
    // field. The "a" typed there is not proposed again.
    EXPECT_EQ(shownName, "My slideshow.mp4");
    EXPECT_EQ(shownFolder, wxString::FromUTF8(folder.path("start")));
    EXPECT_EQ(shownFilter, "Video file (*.mp4)|*.mp4");
    // The picked movie.avi has its extension replaced, not extended, so it ends as movie.mp4.
    EXPECT_EQ(find<wxTextCtrl>("FileEdit")->GetValue(),
              wxString::FromUTF8(folder.path("picked/movie.mp4")));
}

TEST_F(CEncodeWizardRunTest, PagesLookAsReviewed) {
    struct SCase {
        int32_t kind;
        int forwardPresses;
        const char* page;
        const char* reference;
    };
    // Two presses lead from the format page over the profile page to the quality page.
    const SCase cases[] = {
        {1, 0, med::CEncodeWizard::kFormatPage, "encode_wizard_format_page.png"},
        {2, 2, med::CEncodeWizard::kQualityPage, "encode_wizard_quality_page.png"},
    };
    // A fixed position keeps the quality page's figures, and so its picture, the same from run to
    // run.
    app->setLastQualitySliderPosition(50);
    for (const SCase& c : cases) {
        make(c.kind);
        lumi_test::CTempFolder grabs;
        const std::string screen = grabs.path(c.reference);
        wizard->CallAfter([&] {
            for (int i = 0; i < c.forwardPresses; ++i)
                press(wxID_FORWARD);
            EXPECT_EQ(currentPage(), c.page);
            // Lets the main loop paint the page before the grab. Without this wait the picture
            // could show a half-drawn window.
            peru::testing::runMainLoopFor(std::chrono::milliseconds(600));
            const wxRect rect = wizard->GetScreenRect();
            EXPECT_TRUE(lumi_test::grabScreen(rect.x, rect.y, rect.width, rect.height, screen));
            press(wxID_CANCEL);
        });
        // The result is not checked, because the steps above always end with Cancel.
        wizard->runWizard();
        // Compared while the temporary folder of this round still exists, since it holds the grab.
        expectLooksAsReviewed(screen, c.reference);
        wizard->Destroy();
        wizard = nullptr;
    }
}

TEST_F(CEncodeWizardRunTest, APersonClicksThroughTheDiscRoad) {
    // The same drive answers differently for the two disc types: state 1 for DVD and state 2 for
    // Blu-ray. The road can therefore only be finished if the wizard asks for the state that fits
    // the chosen entry.
    anvil->dvdStates = {1};
    anvil->blurayStates = {2};
    // The country matters only while make() builds the wizard, so it is put back right afterwards.
    peru::win32::os::setUserCountryCodeForTesting(49);
    make(3);
    peru::win32::os::setUserCountryCodeForTesting(-1);
    lumi_test::CTempFolder grabs;
    const std::string screen = grabs.path("encode_wizard_norm_page.png");
    // Sends real mouse input to the centre of a window. The short run of the main loop in between
    // lets the pointer's move arrive before the button goes down.
    auto clickOn = [](wxWindow* window) {
        wxUIActionSimulator input;
        const wxRect rect = window->GetScreenRect();
        input.MouseMove(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
        peru::testing::runMainLoopFor(std::chrono::milliseconds(50));
        input.MouseClick();
    };
    wizard->CallAfter([&] {
        // Real clicks land on screen positions, so the wizard has to be visible and settled before
        // the first one.
        ASSERT_TRUE(peru::testing::runMainLoopUntil([&] { return wizard->IsShownOnScreen(); }));
        peru::testing::runMainLoopFor(std::chrono::milliseconds(300));
        // The 720p entry's title, not its radio button.
        med::CProfileFormatSelectionPanelBase* entry = wizard->getFormatPanelsForTesting()[1];
        for (wxWindow* child : entry->GetChildren())
            if (dynamic_cast<med::CProfileFormatSelectionTextPanel*>(child))
                clickOn(child);
        // Simulated input arrives later through the display server, unlike the events that press()
        // handles on the spot. Each step therefore waits for its effect before the next click.
        EXPECT_TRUE(peru::testing::runMainLoopUntil([&] { return wizard->isBluray720(); }));
        clickOn(wizard->FindWindow(wxID_FORWARD));
        EXPECT_TRUE(peru::testing::runMainLoopUntil(
            [&] { return currentPage() == med::CEncodeWizard::kNormPage; }));
        peru::testing::runMainLoopFor(std::chrono::milliseconds(300));
        const wxRect rect = wizard->GetScreenRect();
        EXPECT_TRUE(lumi_test::grabScreen(rect.x, rect.y, rect.width, rect.height, screen));
        clickOn(wizard->FindWindow(wxID_FORWARD));
        EXPECT_TRUE(peru::testing::runMainLoopUntil(
            [&] { return currentPage() == med::CEncodeWizard::kBurnerPage; }));
        clickOn(wizard->FindWindow(wxID_FORWARD));
        EXPECT_TRUE(peru::testing::runMainLoopUntil(
            [&] { return currentPage() == med::CEncodeWizard::kDiscTitlePage; }));
        clickOn(wizard->FindWindow(wxID_FORWARD));
        // A wizard still open here failed the test above; close it.
        peru::testing::runMainLoopFor(std::chrono::milliseconds(300));
        // After a successful finish the wizard is no longer modal and nothing is pressed. If it is
        // still open, Cancel ends the modal loop, and runWizard() then returns false instead of
        // hanging the test.
        if (wizard->IsModal())
            press(wxID_CANCEL);
    });
    EXPECT_TRUE(wizard->runWizard());
    EXPECT_TRUE(wizard->isBlurayChosen());
    EXPECT_TRUE(wizard->isBluray720());
    // The message text is read only when the check fails, so at(0) is not reached with an empty
    // list.
    EXPECT_TRUE(wizard->messages.empty()) << wizard->messages.at(0);
    expectLooksAsReviewed(screen, "encode_wizard_norm_page.png");
}

}  // namespace
}  // namespace med_test
