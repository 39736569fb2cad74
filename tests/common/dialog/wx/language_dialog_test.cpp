// The language dialog over a folder of test language packs: its list, flags
// and the ways it ends. Buttons are pressed from inside the modal loop; one
// test answers the toolkit's real message box with xdotool, one compares
// the dialog's look with a reviewed picture.
#include "common/dialog/wx/language_dialog.h"

#include <chrono>
#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/statbmp.h>

#include "common/dialog/wx/skin_manager.h"
#include "peru/localize.h"
#include "skin_folder.h"
#include "support/answer_box.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/screen_grab.h"
#include "tlm_lang_manager/language_manager.h"
#include "tlm_lang_manager/pack_folder.h"

namespace {

using namespace common::dialog::wx;
using common_dialog_test::CSkinFolder;
using tlm_lang::CLanguageCode;

/// Opens the dialog's parts to the test.
class CInspectedLanguageDialog : public CLanguageDialog {
public:
    using CLanguageDialog::CLanguageDialog;
    using CLanguageDialogBase::m_extraButton;
    using CLanguageDialogBase::m_flagIcon;
    using CLanguageDialogBase::m_languages;
};

// Stands in for the internet services with two fixed answers and a record of the opened targets.
// Target 13 is the single one that can have an address, so a dialog asking for another number
// would find no link.
class CFakeServices : public peru::CObject, public virtual IInternetServices {
public:
    explicit CFakeServices(bool supported, bool linked = true)
        : m_supported(supported), m_linked(linked) {}
    bool isLanguageSupportEnabled() override { return m_supported; }
    void openLinkTarget(int target) override { opened.push_back(target); }
    bool hasLinkTarget(int target) override { return m_linked && target == 13; }
    std::vector<int> opened;

private:
    bool m_supported;
    bool m_linked;
};

// Holds what the replaced message box was asked to show. Style and parent are not kept.
struct SMessage {
    wxString text;
    wxString caption;
};

// Rows in the order of the pack folder's listing.
enum { kRowGermanAustria, kRowGermanGermany, kRowEnglish, kRowCount };

// Gives each test a new dialog over the same packs and flags, with message boxes recorded instead
// of shown. run() blocks in a modal loop, so a test first queues its step with later() and then
// calls run(). The step has to end the dialog itself, by Cancel or by an OK that closes it, or the
// test hangs.
class CLanguageDialogTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        wxInitAllImageHandlers();
        m_skins->setFolder(wxFileName::DirName(m_flags.path()));
        m_languages->addLanguagePack(m_packs.folder(), u"MovieEditor-", u"MovieEditor");
        // Set before the dialog runs, as this is the language whose row the dialog selects at the
        // start.
        m_languages->setCurrentLanguageID(CLanguageCode(u"de-DE", CLanguageCode::byTag));
        m_dialog =
            new CInspectedLanguageDialog(nullptr, wxNullBitmap, m_skins.get(), m_languages.get());
        // A real box would wait for a user and block the test, so the text is written down and
        // wxOK is returned at once.
        m_dialog->setMessageBoxForTesting(
            [this](const wxString& text, const wxString& caption, long, wxWindow*) {
                m_messages.push_back({text, caption});
                return wxOK;
            });
    }
    void TearDown() override {
        // wxWidgets windows are ended with Destroy() and not with delete, which lets events still
        // pending for the dialog be dealt with.
        m_dialog->Destroy();
        // The localizer is reached through a global function, so texts loaded by one test would
        // otherwise still be there in the next.
        peru::getStringLocalizer()->clear();
    }

    /// Runs `step` from inside the modal loop once the dialog shows.
    void later(std::function<void()> step) { m_dialog->CallAfter(std::move(step)); }
    // Sends the click straight to the button's handler and returns when it has been handled, so
    // the lines after it can check the outcome. The id must belong to an existing child, as the
    // window found is used without a check.
    void press(int id) {
        wxWindow* button = m_dialog->FindWindow(id);
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    // Sets the state of each row, so the given one ends up as the sole selection. -1 matches no
    // row and clears the selection.
    void select(long row) {
        for (long other = 0; other < m_dialog->m_languages->GetItemCount(); ++other)
            m_dialog->m_languages->SetItemState(other, other == row ? wxLIST_STATE_SELECTED : 0,
                                                wxLIST_STATE_SELECTED);
    }
    wxString cell(long row, int column) { return m_dialog->m_languages->GetItemText(row, column); }
    // The mask limits the query to the image index, and SetId() names the row that is asked for.
    int imageOf(long row) {
        wxListItem item;
        item.SetId(row);
        item.SetMask(wxLIST_MASK_IMAGE);
        m_dialog->m_languages->GetItem(item);
        return item.GetImage();
    }

    // Five files lead to three rows: the broken pack cannot be listed, and common-de-DE does not
    // begin with the prefix "MovieEditor-" given in SetUp().
    tlm_lang_test::CPackFolder m_packs{
        {"packs/MovieEditor-de-DE.tlmLang", "packs/MovieEditor-de-AT.tlmLang",
         "packs/MovieEditor-en-US.tlmLang", "packs/MovieEditor-broken.tlmLang",
         "packs/common-de-DE.tlmLang"}};
    // There is a picture for DE but none for AT or US, so the list has to cope with countries that
    // have no flag.
    CSkinFolder m_flags{{"DE", 200, 0, 0}, {"de", 0, 200, 0}, {"unknown", 90, 90, 90}};
    peru::P<CSkinManager> m_skins = peru::newObject<CSkinManager>();
    peru::P<tlm_lang::CLanguageManager> m_languages = peru::newObject<tlm_lang::CLanguageManager>();
    CInspectedLanguageDialog* m_dialog = nullptr;
    std::vector<SMessage> m_messages;
    // A record that no outcome of the dialog produces.
    CLanguageCode m_result{u"es-ES", CLanguageCode::byTag};
};

TEST_F(CLanguageDialogTest, ListsThePacksWithFlagsAndSelectsTheCurrentOne) {
    later([this] {
        wxListCtrl* list = m_dialog->m_languages;
        ASSERT_EQ(list->GetColumnCount(), 3);
        wxListItem column;
        column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH);
        list->GetColumn(1, column);
        EXPECT_EQ(column.GetText(), "Native Name");
        EXPECT_EQ(column.GetWidth(), 150);
        ASSERT_EQ(list->GetItemCount(), kRowCount) << "the broken file is left out";
        EXPECT_EQ(cell(kRowGermanAustria, 0), "German - Austria");
        EXPECT_EQ(cell(kRowGermanAustria, 1), "x - y");
        EXPECT_EQ(cell(kRowEnglish, 0), "English - United States");
        EXPECT_EQ(list->GetItemData(kRowEnglish), kRowEnglish);
        // Germany's flag exists; Austria and the U.S. have the unknown flag.
        EXPECT_EQ(list->GetImageList(wxIMAGE_LIST_SMALL)->GetImageCount(), kRowCount);
        // Each row has its own image index equal to the row number, even where two rows show the
        // same picture.
        for (long row = 0; row < kRowCount; ++row)
            EXPECT_EQ(imageOf(row), row) << row;
        const long both = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
        // Asks for both states at once. The current language has to be focused as well as
        // selected, so the arrow keys start from it.
        EXPECT_EQ(list->GetItemState(kRowGermanGermany, both), both);
        EXPECT_EQ(list->GetItemState(kRowGermanAustria, both), 0);
        EXPECT_TRUE(m_dialog->m_flagIcon->IsShown());
        EXPECT_FALSE(m_dialog->m_extraButton->IsShown());
        EXPECT_EQ(m_dialog->GetSize(), wxSize(400, 500));
        press(wxID_CANCEL);
    });
    EXPECT_FALSE(m_dialog->run(nullptr, "MovieEditor", m_result));
    // Cancel with a selected row empties the record: the es-ES it started with is gone, but no
    // language is put in its place.
    EXPECT_EQ(m_result, CLanguageCode()) << "a row was selected";
    EXPECT_TRUE(m_messages.empty());
}

// The button needs two things: language support switched off and an address behind the link. The
// three runs cover both true and then each one missing, using the same dialog, so its visibility
// must be worked out anew on each run.
TEST_F(CLanguageDialogTest, ExtraButtonOnlyWhenSupportIsOffAndTheLinkHasAnAddress) {
    peru::P<CFakeServices> off = peru::newObject<CFakeServices>(false);
    later([this] {
        EXPECT_TRUE(m_dialog->m_extraButton->IsShown());
        // Opening the link does not end the dialog, so the Cancel after it is still needed.
        press(m_dialog->m_extraButton->GetId());
        press(wxID_CANCEL);
    });
    m_dialog->run(off.get(), "MovieEditor", m_result);
    EXPECT_EQ(off->opened, std::vector<int>{13});

    peru::P<CFakeServices> on = peru::newObject<CFakeServices>(true);
    later([this] {
        EXPECT_FALSE(m_dialog->m_extraButton->IsShown());
        press(wxID_CANCEL);
    });
    m_dialog->run(on.get(), "MovieEditor", m_result);

    // Without an address for the link there is nothing to click.
    peru::P<CFakeServices> unlinked = peru::newObject<CFakeServices>(false, false);
    later([this] {
        EXPECT_FALSE(m_dialog->m_extraButton->IsShown());
        press(wxID_CANCEL);
    });
    m_dialog->run(unlinked.get(), "MovieEditor", m_result);
}

TEST_F(CLanguageDialogTest, EveryButtonShowsInADialogAsWideAsItsHeader) {
    // A header picture narrower than the buttons' row with the extra button sets the width:
    // a Cancel cut off at the right edge is a button nobody can click.
    m_dialog->Destroy();
    // This dialog replaces the one from SetUp() and has no recorder for message boxes. The step
    // must keep to actions that show none, such as Cancel.
    m_dialog = new CInspectedLanguageDialog(nullptr, wxBitmap(300, 60), m_skins.get(),
                                            m_languages.get());
    peru::P<CFakeServices> off = peru::newObject<CFakeServices>(false);
    later([this] {
        // The client area placed at the origin, which is the system the buttons' rectangles are
        // given in. A 300 pixel header is the case in which the row of three buttons would not fit
        // without widening the dialog.
        const wxRect inside(m_dialog->GetClientSize());
        for (wxWindow* button : {static_cast<wxWindow*>(m_dialog->m_extraButton),
                                 m_dialog->FindWindow(wxID_OK), m_dialog->FindWindow(wxID_CANCEL)})
            EXPECT_TRUE(inside.Contains(button->GetRect()))
                << button->GetLabel() << " at " << button->GetRect().GetRight() << " of "
                << inside.GetWidth();
        EXPECT_GE(m_dialog->GetSize().y, 500) << "the height is kept";
        press(wxID_CANCEL);
    });
    EXPECT_FALSE(m_dialog->run(off.get(), "MovieEditor", m_result));
}

// OK without a selection is answered with a message and keeps the dialog open. Cancelling
// afterwards leaves the caller's record as it was, unlike a Cancel with a row selected, which
// empties it.
TEST_F(CLanguageDialogTest, OkWithoutASelectionAsksAndStaysOpen) {
    later([this] {
        select(-1);
        press(wxID_OK);
        EXPECT_TRUE(m_dialog->IsModal());
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_EQ(m_messages[0].text, "Please choose one language from the list");
        EXPECT_EQ(m_messages[0].caption, "Information");
        press(wxID_CANCEL);
    });
    EXPECT_FALSE(m_dialog->run(nullptr, "MovieEditor", m_result));
    EXPECT_EQ(m_result, CLanguageCode(u"es-ES", CLanguageCode::byTag)) << "untouched";
}

// An unknown category gives an empty list. Asking the user to choose would be pointless then, so
// OK closes the dialog without a message and run() returns false.
TEST_F(CLanguageDialogTest, OkWithNoPackInstalledClosesAndChangesNothing) {
    later([this] {
        EXPECT_EQ(m_dialog->m_languages->GetItemCount(), 0);
        press(wxID_OK);
    });
    EXPECT_FALSE(m_dialog->run(nullptr, "NoSuchCategory", m_result));
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(m_result, CLanguageCode(u"es-ES", CLanguageCode::byTag)) << "untouched";
}

// The current language is selected from the start, so OK alone confirms it. run() returns true
// with an empty record, so a caller must look at the record, and not just at the return value, to
// know whether the language changes.
TEST_F(CLanguageDialogTest, TheCurrentLanguageAgainChangesNothing) {
    later([this] { press(wxID_OK); });
    EXPECT_TRUE(m_dialog->run(nullptr, "MovieEditor", m_result));
    EXPECT_EQ(m_result, CLanguageCode());
    EXPECT_FALSE(m_result.hasLanguageName());
    EXPECT_TRUE(m_messages.empty());
}

// A different language fills the record and tells the user once that it takes effect at the next
// start.
TEST_F(CLanguageDialogTest, AnotherLanguageIsReturnedForTheNextStart) {
    later([this] {
        select(kRowEnglish);
        press(wxID_OK);
    });
    EXPECT_TRUE(m_dialog->run(nullptr, "MovieEditor", m_result));
    EXPECT_EQ(m_result, CLanguageCode(u"en-US", CLanguageCode::byTag));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text,
              "The new language will become active the next time the program is started.");
}

// The row picked before Cancel must not leak into the result: the record is empty and not en-US,
// and no message about the next start appears.
TEST_F(CLanguageDialogTest, CancelAfterChoosingAnotherReturnsTheEmptyRecord) {
    later([this] {
        select(kRowEnglish);
        press(wxID_CANCEL);
    });
    EXPECT_FALSE(m_dialog->run(nullptr, "MovieEditor", m_result));
    EXPECT_EQ(m_result, CLanguageCode());
    EXPECT_FALSE(m_result.hasLanguageName());
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(CLanguageDialogTest, RealMessageBoxIsAnsweredWithTheKeyboard) {
    // Puts the toolkit's own box back in place of the recorder, so this test also covers its
    // caption and the way it blocks.
    m_dialog->setMessageBoxForTesting(
        [](const wxString& text, const wxString& caption, long style, wxWindow* parent) {
            return wxMessageBox(text, caption, style, parent);
        });
    later([this] {
        select(-1);
        // A person presses Return once the box shows.
        const lumi_test::CWindowAnswerer box("^Information$", "Return");
        EXPECT_TRUE(box.started());
        press(wxID_OK);  // returns once the box is answered
        EXPECT_TRUE(m_dialog->IsModal());
        press(wxID_CANCEL);
    });
    EXPECT_FALSE(m_dialog->run(nullptr, "MovieEditor", m_result));
}

TEST_F(CLanguageDialogTest, LooksAsReviewed) {
    lumi_test::CTempFolder folder;
    const std::string screen = folder.path("language_dialog.png");
    later([&] {
        // Lets the dialog finish painting before its picture is taken. The grab must also come
        // before Cancel, while the window is still on the screen.
        peru::testing::runMainLoopFor(std::chrono::milliseconds(500));
        const wxRect rect = m_dialog->GetScreenRect();
        EXPECT_TRUE(lumi_test::grabScreen(rect.x, rect.y, rect.width, rect.height, screen));
        press(wxID_CANCEL);
    });
    m_dialog->run(nullptr, "MovieEditor", m_result);
    // Texts are judged by geometry: a generous fuzz, a few pixels of glyph
    // differences allowed.
    const long differing =
        lumi_test::differingPixels(screen, LUMI_COMMON_TEST_DATA_DIR "/language_dialog.png", "15%");
    // A negative count stands for a comparison that could not be made. It needs its own check,
    // since -1 would pass the upper limit below.
    EXPECT_GE(differing, 0) << "no comparable reference";
    EXPECT_LE(differing, 400);
}

}  // namespace
