// The credits wizard's position, type and background pages under Xvfb, in
// a plain wizard over a test application object and the shipped layouts:
// results read and written back (and through the project file's XML), the
// headers, the controls each background kind enables, the next page by
// type, the refused picture, and the preview grabbed from the screen before
// and after a colour change (ImageMagick compares).
#include "med/credits/credits_select_background_page.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/xml/xml.h>

#include "common/dialog/wx/wizard.h"
#include "graphics/components/view.h"
#include "med/app_test_folders.h"
#include "med/credits/credits_results.h"
#include "med/credits/credits_select_position_page.h"
#include "med/credits/credits_select_type_page.h"
#include "med/credits/credits_wizard_result.h"
#include "med/dialogs/dialog_test_fixture.h"
#include "med/media/movie_disc_handler.h"
#include "med/shell/movie_editor_app.h"
#include "support/main_loop.h"
#include "support/screen_grab.h"

namespace med {
namespace {

using credits_test::newCreditsResult;
using credits_test::throughCreditsXml;
using peru::testing::drainMainLoop;
using peru::testing::runMainLoopFor;
using peru::testing::runMainLoopUntil;
using CPositionPage = CCreditsWizard::CSelectPositionPage;
using CTypePage = CCreditsWizard::CSelectTypePage;
using CBackgroundPage = CCreditsWizard::CSelectBackgroundPage;

/// Stands in for the credits wizard's own page check: it keeps a page whose
/// check refuses.
class CCheckingWizard : public common::dialog::wx::CWizard {
protected:
    // Pages that are not credits pages may always be left; a credits page decides through its own
    // checkPage.
    bool canLeavePage(wxWizardPage* page, bool) override {
        auto* credits = dynamic_cast<CCreditsWizard::ICreditsWizardPage*>(page);
        return !credits || credits->checkPage();
    }
};

// Builds the three pages in one wizard without the credits wizard itself, so that each page can be
// read, clicked and written alone.
class CreditsWizardPagesTest : public med_dialogs_test::CDialogTest {
protected:
    void SetUp() override {
        CDialogTest::SetUp();
        registerMovieDiscHandler();
        m_folders = std::make_unique<med_test::CAppTestFolders>();
        m_app = peru::newObject<CMovieEditorApp>(m_folders->roots);
        m_wizard = new CCheckingWizard;
        m_wizard->Create(m_frame, wxID_ANY, "credits");
        // The pages are children of the wizard, which destroys them; the plain pointers here own
        // nothing.
        m_position = new CPositionPage(m_wizard, *m_skins);
        m_type = new CTypePage(m_wizard, *m_skins);
        m_background = new CBackgroundPage(m_wizard, *m_app, *m_skins);
    }
    // Destroy only schedules the wizard's deletion, and draining the loop carries it out. The
    // application is let go after that, because the background page was built with a reference to
    // it.
    void TearDown() override {
        m_wizard->Destroy();
        drainMainLoop();
        m_app = nullptr;
        CDialogTest::TearDown();
    }
    // Searches from the wizard downwards, so it finds controls on pages that are not shown as
    // well. The name must occur on one page only.
    wxRadioButton* radio(const char* name) const { return XRCCTRL(*m_wizard, name, wxRadioButton); }
    // A window counts as enabled only when its parents are enabled too. A name that is not in the
    // layouts would give a null window here.
    bool enabled(const char* name) const { return m_wizard->FindWindow(XRCID(name))->IsEnabled(); }
    /// Reads `result` into the background page and lets its posted events run.
    void readBackground(const CCreditsWizardResult& result) {
        m_background->readFromResult(result);
        drainMainLoop();
        // Runs the update handlers at once for the page and its children; otherwise the enabled
        // states would wait for the next idle time and a test could see the old ones.
        m_background->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    }
    /// The preview on the screen once its fade has ended.
    std::string grabPreview(const char* name) {
        graphics::components::CView* preview = m_background->getPreview();
        // While a transition controller is set the preview is still fading, and a grab would catch
        // a mixture of two pictures.
        EXPECT_TRUE(runMainLoopUntil([&] { return !preview->getTransitionController(); }));
        // Refresh only marks the window for painting. The loop has to run for a while before the
        // new picture is on the screen.
        preview->Refresh();
        runMainLoopFor(std::chrono::milliseconds(200));
        // The grab works on the whole screen, so it needs screen coordinates, and whatever covers
        // the preview would be grabbed with it.
        const wxRect rect = preview->GetScreenRect();
        EXPECT_GE(rect.width, CBackgroundPage::kPreviewWidth);
        EXPECT_TRUE(lumi_test::grabScreen(rect.x, rect.y, rect.width, rect.height,
                                          m_folders->folder.path(name)));
        return m_folders->folder.path(name);
    }
    std::string picture(const char* name) {
        // A new wxImage is black, which is enough for a file that only has to be a valid picture.
        wxImage image(8, 8);
        image.SaveFile(m_folders->folder.path(name), wxBITMAP_TYPE_PNG);
        return m_folders->folder.path(name);
    }

    std::unique_ptr<med_test::CAppTestFolders> m_folders;
    peru::P<CMovieEditorApp> m_app;
    CCheckingWizard* m_wizard = nullptr;
    CPositionPage* m_position = nullptr;
    CTypePage* m_type = nullptr;
    CBackgroundPage* m_background = nullptr;
};

// Takes every pairing of type and position through the same two pages. Each list returns to its
// first value, so the buttons have to change in both directions and not just once.
TEST_F(CreditsWizardPagesTest, TypeAndPositionGoThroughThePagesAndTheXml) {
    for (int type : {ct_scrolling, ct_fading, ct_scrolling}) {
        for (int position : {cp_end, cp_begin, cp_end}) {
            peru::P<CCreditsWizardResult> given = newCreditsResult();
            given->setType(type);
            given->setPosition(position);
            m_type->readFromResult(*given);
            m_position->readFromResult(*given);
            EXPECT_EQ(m_position->isEndSelected(), position == cp_end);
            // The pages write into a new result, so the values compared below come from the
            // buttons and not from the result that was read.
            peru::P<CCreditsWizardResult> written = newCreditsResult();
            m_type->writeToResult(*written);
            m_position->writeToResult(*written);
            peru::P<CCreditsWizardResult> read = throughCreditsXml(*written);
            EXPECT_EQ(read->getType(), type) << type << "/" << position;
            EXPECT_EQ(read->getPosition(), position) << type << "/" << position;
        }
    }
    // A time stamp leaves the buttons as they are; the page writes what they say.
    peru::P<CCreditsWizardResult> stamped = newCreditsResult();
    // The loops ended with the end position, so that button is still checked. Reading the time
    // stamp leaves it, and writing then replaces the time stamp with cp_end.
    stamped->setPosition(cp_timestamp);
    m_position->readFromResult(*stamped);
    m_position->writeToResult(*stamped);
    EXPECT_EQ(stamped->getPosition(), cp_end);
    EXPECT_TRUE(m_position->checkPage());
    EXPECT_TRUE(m_type->checkPage());
}

TEST_F(CreditsWizardPagesTest, PictureButtonsCheckTheirChoiceAndNeverUncheckIt) {
    // The second round clicks the type picture when its choice is already checked; a click that
    // toggled would uncheck it then.
    for (int round = 0; round < 2; ++round) {
        click(*m_wizard, "FadingPagesBitmap");
        EXPECT_TRUE(radio("FadingPagesRadioButton")->GetValue());
        EXPECT_FALSE(radio("ScrollingPageRadioButton")->GetValue());
        click(*m_wizard, "StartBitmap");
        EXPECT_TRUE(radio("StartRadioButton")->GetValue());
        EXPECT_FALSE(m_position->isEndSelected());
    }
    // After the rounds above the start is chosen, so this click shows that the end picture takes
    // the choice back.
    click(*m_wizard, "EndBitmap");
    EXPECT_TRUE(m_position->isEndSelected());
}

TEST_F(CreditsWizardPagesTest, HeadersShowTitleExplanationIconAndHelpTopic) {
    struct SCase {
        CXrcHelpWizardPage* page;
        const char* title;
        const char* help;
    };
    const SCase cases[] = {
        {m_position, "Select position", "med_CCreditsWizard_CSelectTypePage"},
        {m_type, "Select type", "med_CCreditsWizard_CSelectTypePage"},
        {m_background, "Select background", "med_CCreditsWizard_CSelectBackgroundPage"},
    };
    // The controls are looked up from each page and not from the wizard, because the three headers
    // use the same names and a search from the top would keep finding the same page's.
    for (const SCase& c : cases) {
        EXPECT_EQ(XRCCTRL(*c.page, "FirstTextLabel", wxStaticText)->GetLabel(), c.title);
        EXPECT_TRUE(
            XRCCTRL(*c.page, "SecondTextLabel", wxStaticText)->GetLabel().StartsWith("Please"));
        const wxBitmap icon = XRCCTRL(*c.page, "TopLeftIcon", wxStaticBitmap)->GetBitmap();
        ASSERT_TRUE(icon.IsOk()) << c.title;
        EXPECT_EQ(icon.GetSize(), wxSize(32, 32)) << c.title;
        EXPECT_EQ(c.page->getHelpId(), c.help);
    }
}

// Reads one result of each kind into the same page, one after the other, so each round also has to
// undo what the round before enabled.
TEST_F(CreditsWizardPagesTest, EachBackgroundKindEnablesItsControls) {
    struct SCase {
        int kind;
        const char* radio;
        bool file, colour, gradient, fade;
    };
    const SCase cases[] = {
        {bt_image, "UseBackgroundImageRadioButton", true, false, false, true},
        {bt_singlecolor, "UseColorBackgroundRadioButton", false, true, false, true},
        {bt_gradient, "UseGradientBackgroundButton", false, false, true, true},
        {bt_transparent, "TransparentRadioButton", false, false, false, false},
    };
    const std::string file = picture("back.png");
    for (const SCase& c : cases) {
        peru::P<CCreditsWizardResult> given = newCreditsResult();
        // The fade is on for every kind, the transparent one included, where its box is disabled.
        // That shows a disabled box keeps its value and is still written.
        given->setFadeInOut(true);
        switch (c.kind) {
        case bt_image:
            given->setImage(wxFileName(file));
            break;
        case bt_singlecolor:
            given->setBackgroundColour(*wxRED);
            break;
        case bt_gradient:
            given->setGradient(*wxBLUE, wxFileName(file));
            break;
        default:
            given->setTransparent();
            break;
        }
        // The posted events and the update handlers have to run before the enabled states mean
        // anything.
        readBackground(*given);
        EXPECT_TRUE(radio(c.radio)->GetValue()) << c.radio;
        EXPECT_EQ(m_background->getSelectedKind(), c.kind);
        EXPECT_EQ(enabled("ImageFileTextCtrl"), c.file) << c.radio;
        EXPECT_EQ(enabled("BrowseBackgroundImageButton"), c.file) << c.radio;
        EXPECT_EQ(enabled("SelectColorButton"), c.colour) << c.radio;
        EXPECT_EQ(enabled("SelectGradientColorButton"), c.gradient) << c.radio;
        EXPECT_EQ(enabled("SelectGradientButton"), c.gradient) << c.radio;
        EXPECT_EQ(enabled("FadeCreditsInOutCheckBox"), c.fade) << c.radio;
        // The field is filled in the first round and has to be empty again in the later ones. A
        // gradient leaves it empty too, although it has a file of its own.
        EXPECT_EQ(XRCCTRL(*m_wizard, "ImageFileTextCtrl", wxTextCtrl)->GetValue(),
                  c.kind == bt_image ? wxString::FromUTF8(file) : wxString());

        // Written back as read, also through the project file's XML (a
        // gradient keeps only its colour there).
        peru::P<CCreditsWizardResult> written = newCreditsResult();
        m_background->writeToResult(*written);
        peru::P<CCreditsWizardResult> read = throughCreditsXml(*written);
        EXPECT_EQ(read->getBackgroundType(), c.kind);
        EXPECT_TRUE(read->getFadeInOut()) << "the disabled box still counts";
        if (c.kind == bt_image) {
            EXPECT_EQ(read->getImageFile().GetFullPath(), wxString::FromUTF8(file));
        }
        if (c.kind == bt_singlecolor) {
            EXPECT_EQ(read->getBackgroundColour(), *wxRED);
        }
        if (c.kind == bt_gradient) {
            EXPECT_EQ(read->getBackgroundColour(), *wxBLUE);
            // Looks at the result the page wrote, not at the one read from XML, since the
            // gradient's file is lost on the way through XML.
            EXPECT_EQ(written->getImageFile().GetFullPath(), wxString::FromUTF8(file));
        }
    }
}

TEST_F(CreditsWizardPagesTest, FadeAndDirectionAreWrittenBack) {
    for (bool fade : {false, true}) {
        for (int direction : {cd_topToBottom, cd_bottomToTop}) {
            peru::P<CCreditsWizardResult> given = newCreditsResult();
            given->setFadeInOut(fade);
            // A new result already runs from bottom to top, so only the other direction has to be
            // set.
            if (direction == cd_topToBottom)
                given->setDirectionTopToBottom();
            readBackground(*given);
            peru::P<CCreditsWizardResult> written = newCreditsResult();
            // The target starts with the opposite value, so a page that wrote no fade at all would
            // fail the comparison.
            written->setFadeInOut(!fade);
            m_background->writeToResult(*written);
            peru::P<CCreditsWizardResult> read = throughCreditsXml(*written);
            EXPECT_EQ(read->getFadeInOut(), fade);
            EXPECT_EQ(read->getDirection(), direction);
        }
    }
}

TEST_F(CreditsWizardPagesTest, TheNextPageFollowsTheTypeReadLast) {
    auto* scrolling = new common::dialog::wx::CWizardPageBase(m_wizard);
    auto* fading = new common::dialog::wx::CWizardPageBase(m_wizard);
    EXPECT_EQ(m_background->GetNext(), nullptr);
    m_background->registerNextPage(ct_scrolling, scrolling);
    m_background->registerNextPage(ct_fading, fading);
    // Registering alone chooses nothing: the next page depends on the type of the last result
    // read, and there has been none.
    EXPECT_EQ(m_background->GetNext(), nullptr) << "nothing read yet";
    peru::P<CCreditsWizardResult> given = newCreditsResult();
    for (int type : {ct_fading, ct_scrolling}) {
        given->setType(type);
        m_background->readFromResult(*given);
        EXPECT_EQ(m_background->GetNext(), type == ct_fading ? fading : scrolling);
    }
    // No page is registered for this type. The answer must be null and not the page found for the
    // type before.
    given->setType(7);
    m_background->readFromResult(*given);
    EXPECT_EQ(m_background->GetNext(), nullptr);
}

// Tries no name, a missing file, an existing file that is no picture, and a real PNG. Only the
// last may be left, so neither a name nor an existing file is enough.
TEST_F(CreditsWizardPagesTest, APictureBackgroundNeedsAnExistingPictureFile) {
    std::ofstream(m_folders->folder.path("notes.txt")) << "no picture";
    const std::string png = picture("photo.png");
    struct SCase {
        std::string file;
        bool leaves;
    };
    const SCase cases[] = {{"", false},
                           {m_folders->folder.path("gone.png"), false},
                           {m_folders->folder.path("notes.txt"), false},
                           {png, true}};
    m_wizard->Show();
    ASSERT_TRUE(m_wizard->ShowPage(m_background));
    for (const SCase& c : cases) {
        // The messages are recorded across rounds, so they are cleared to let each case expect
        // exactly one or none.
        m_answers.messages.clear();
        peru::P<CCreditsWizardResult> given = newCreditsResult();
        given->setImage(wxFileName(wxString::FromUTF8(c.file)));
        readBackground(*given);
        // Leaving by the wizard runs the page's check.
        EXPECT_EQ(m_wizard->ShowPage(m_type), c.leaves) << c.file;
        if (c.leaves) {
            EXPECT_TRUE(m_answers.messages.empty());
            // Goes back, so that a case added after this one would again start on the background
            // page.
            ASSERT_TRUE(m_wizard->ShowPage(m_background));
            continue;
        }
        EXPECT_EQ(m_wizard->GetCurrentPage(), m_background) << c.file;
        ASSERT_EQ(m_answers.messages.size(), 1u) << c.file;
        EXPECT_EQ(m_answers.messages[0].text, "Please select a valid background image.");
        EXPECT_EQ(m_answers.messages[0].caption, "Could not open image file");
        EXPECT_TRUE(m_answers.messages[0].style & wxICON_ERROR);
    }
    // Other kinds leave whatever the field says.
    peru::P<CCreditsWizardResult> colour = newCreditsResult();
    colour->setBackgroundColour(*wxGREEN);
    readBackground(*colour);
    // Calls the check directly. A colour needs no file, so the empty field is no obstacle here.
    EXPECT_TRUE(m_background->checkPage());
}

TEST_F(CreditsWizardPagesTest, BrowsingTakesTheChosenPicture) {
    const std::string png = picture("chosen.png");
    wxString offeredFilter;
    m_app->setApplicationFileDialog(false);
    // The runner stands in for showing the modal dialog, which would wait for a person. It notes
    // the offered filter, supplies the path and folder and answers OK. It holds the test's locals
    // by reference, so it may run only while this test's body does.
    m_app->setFileDialogRunnerForTesting(
        [&](wxFileDialog& dialog, wxArrayString& paths, wxString& folder) {
            offeredFilter = dialog.GetWildcard();
            paths.Add(wxString::FromUTF8(png));
            folder = wxString::FromUTF8(m_folders->folder.path());
            return int(wxID_OK);
        });
    click(*m_wizard, "BrowseBackgroundImageButton");
    // A wx file filter is a description and its patterns separated by a bar, so the test checks
    // the description first and then looks for PNG among the patterns.
    EXPECT_TRUE(offeredFilter.StartsWith("Image files |")) << offeredFilter;
    EXPECT_NE(offeredFilter.Find("*.png"), wxNOT_FOUND) << offeredFilter;
    EXPECT_EQ(XRCCTRL(*m_wizard, "ImageFileTextCtrl", wxTextCtrl)->GetValue(),
              wxString::FromUTF8(png));
    EXPECT_EQ(m_background->getFile().GetFullPath(), wxString::FromUTF8(png));
}

TEST_F(CreditsWizardPagesTest, BothColourButtonsEditOneColourAndThePreviewRedraws) {
    // The preview has to be on the screen to be grabbed, so the wizard is really shown and turned
    // to this page.
    m_wizard->Show();
    ASSERT_TRUE(m_wizard->ShowPage(m_background));
    peru::P<CCreditsWizardResult> given = newCreditsResult();
    given->setBackgroundColour(wxColour(0, 0, 80));
    readBackground(*given);
    const std::string before = grabPreview("before.png");
    // The next colour dialog answers with this value, a light yellow far from the dark blue read
    // above.
    m_answers.colour = wxColour(230, 200, 20);
    // A single colour is selected, for which the gradient's button is disabled. Its click still
    // has to change the one colour both buttons share.
    click(*m_wizard, "SelectGradientColorButton");
    EXPECT_EQ(m_background->getColour(), wxColour(230, 200, 20));
    const std::string after = grabPreview("after.png");
    // Counts the pixels that differ by more than the 10% tolerance. More than 1000 means that the
    // ground changed and not just a few edge pixels.
    EXPECT_GT(lumi_test::differingPixels(before, after, "10%"), 1000);

    m_answers.colour.reset();  // cancelled: nothing changes
    click(*m_wizard, "SelectColorButton");
    EXPECT_EQ(m_background->getColour(), wxColour(230, 200, 20));
    // The cancelled dialog counts too: one from each button.
    EXPECT_EQ(m_answers.colourDialogs, 2);
}

// Uses real mouse input instead of sent events, and compares the preview of a colour with itself
// after a detour through the transparent kind.
TEST_F(CreditsWizardPagesTest, ClickingAKindSelectsItAndRedrawsThePreview) {
    m_wizard->Show();
    ASSERT_TRUE(m_wizard->ShowPage(m_background));
    peru::P<CCreditsWizardResult> given = newCreditsResult();
    given->setBackgroundColour(wxColour(200, 30, 30));
    readBackground(*given);
    const std::string coloured = grabPreview("coloured.png");

    // As a person clicks: on the radio button's circle at its left.
    auto clickRadio = [&](const char* name, int kind) {
        // The simulator moves the pointer in screen coordinates, so the button's rectangle is
        // taken in them as well.
        const wxRect rect = radio(name)->GetScreenRect();
        wxUIActionSimulator input;
        // 8 pixels from the left edge at half the height falls on the circle; the middle of the
        // control would be on its label.
        input.MouseMove(rect.x + 8, rect.y + rect.height / 2);
        input.MouseClick();
        // Simulated input comes back through the window system and is handled later by the loop,
        // so the test waits for the selection instead of expecting it at once.
        EXPECT_TRUE(runMainLoopUntil([&] { return m_background->getSelectedKind() == kind; }))
            << name;
        // Brings the enabled states up to date before the caller looks at them.
        m_background->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    };
    clickRadio("TransparentRadioButton", bt_transparent);
    EXPECT_FALSE(enabled("FadeCreditsInOutCheckBox"));
    // A transparent ground has to look different from the red one in at least 1001 pixels.
    EXPECT_GT(lumi_test::differingPixels(coloured, grabPreview("transparent.png"), "10%"), 1000);
    clickRadio("UseColorBackgroundRadioButton", bt_singlecolor);
    EXPECT_TRUE(enabled("FadeCreditsInOutCheckBox"));
    EXPECT_TRUE(enabled("SelectColorButton"));
    // Selecting the colour kind again brings back the same red, so the page kept the colour while
    // another kind was selected. Fewer than 100 differing pixels are tolerated.
    EXPECT_LT(lumi_test::differingPixels(coloured, grabPreview("again.png"), "10%"), 100);
}

}  // namespace
}  // namespace med
