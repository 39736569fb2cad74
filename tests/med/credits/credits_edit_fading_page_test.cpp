// The credits fading page under Xvfb over the shipped layouts, skin and
// template catalogue: pages read as copies, added and deleted, templates
// applied with the overwrite question answered through the message box
// seam, and the background picture at the page's movie time, replaced on
// each page switch.
#include "med/credits/credits_edit_fading_page.h"

#include <chrono>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/imaglist.h>
#include <wx/msgdlg.h>
#include <wx/richtext/richtextbuffer.h>

#include "common/dialog/wx/wizard.h"
#include "graphics/components/editor.h"
#include "graphics/graphic_text.h"
#include "graphics/small_elements.h"
#include "med/app_test_folders.h"
#include "med/credits/credits_text_colour.h"
#include "med/credits/credits_wizard_edit_modules_list.h"
#include "med/credits/credits_wizard_edit_pages_list.h"
#include "med/credits/credits_wizard_result.h"
#include "med/credits/i_credits_wizard_image_preview_listener.h"
#include "med/dialogs/dialog_test_fixture.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/modal_dialogs.h"
#include "support/main_loop.h"

namespace med {
namespace {

using CFadingPage = CCreditsWizard::CEditFadingPage;

/// A movie of 50 seconds whose pictures are recorded by their time.
class CFadingRecordingPreview : public ICreditsWizardImagePreviewListener {
public:
    // The background test below derives its expected time from this length.
    double getMovieDuration() override { return 50; }
    std::unique_ptr<wxBitmap> getPreviewImage(double seconds) override {
        times.push_back(seconds);
        return std::make_unique<wxBitmap>(16, 9);
    }
    std::vector<double> times;
};

// Builds a fading result of 20 seconds whose pages hold one placeholder element each. That single
// element lets a test tell an untouched page (count 1) from one a template was applied to. With 0
// pages the result has no documents at all.
peru::P<CCreditsWizardResult> fadingResult(int pages) {
    peru::P<CCreditsWizardResult> result;
    CCreditsWizardResult::create(result);
    result->setType(ct_fading);
    result->setDuration(20);
    for (int i = 0; i < pages; ++i) {
        peru::P<graphics::CGraphicDocument> page = graphics::CGraphicDocument::create();
        peru::P<graphics::CGraphicDummy> box;
        graphics::CGraphicDummy::create(box);
        page->add(box.get());
        result->addDocument(page);
    }
    return result;
}

// Builds a real wizard with the fading page inside it for each test. The message box is replaced
// by a function that records the caption and returns m_answer, so no test waits for a user.
class CreditsFadingPageTest : public med_dialogs_test::CDialogTest {
protected:
    void SetUp() override {
        // The base class goes first, since the frame and the skins used below come from it.
        CDialogTest::SetUp();
        m_folders = std::make_unique<med_test::CAppTestFolders>();
        m_app = peru::newObject<CMovieEditorApp>(m_folders->roots);
        m_wizard = new common::dialog::wx::CWizard;
        m_wizard->Create(m_frame, wxID_ANY, "credits");
        m_page = new CFadingPage(
            m_wizard, &m_preview, *m_app, *m_skins,
            wxFileName(LUMI_PROGRAM_DATA_DIR "/skins/default/creditsmodules.xml"));
        // The function captures this fixture while the dialogs object outlives it, so TearDown has
        // to take it out again.
        getModalDialogs().messageBox = [this](const wxString&, const wxString& caption, long,
                                              wxWindow*) {
            m_questions.push_back(caption);
            return m_answer;
        };
    }
    void TearDown() override {
        getModalDialogs().messageBox = nullptr;
        m_wizard->Destroy();
        // Destroy() on a top-level window only schedules the deletion. Running the main loop here
        // lets the wizard and the page inside it really go before the app object, which the page
        // was given by reference, is released.
        peru::testing::drainMainLoop();
        m_app = nullptr;
        CDialogTest::TearDown();
    }

    /// Selects page `index` alone, as a click does.
    void selectPage(int index) {
        // The other rows are deselected one by one because selecting a row in a list that allows
        // several does not clear the rest. The page is then shown by a direct call, so the tests
        // need not wait for the list's own event.
        for (int i = 0; i < m_page->getPages()->getPageCount(); ++i)
            m_page->getPages()->Select(i, false);
        m_page->getPages()->Select(index);
        m_page->showSelectedPage();
    }

    std::unique_ptr<med_test::CAppTestFolders> m_folders;
    peru::P<CMovieEditorApp> m_app;
    common::dialog::wx::CWizard* m_wizard = nullptr;
    CFadingPage* m_page = nullptr;
    CFadingRecordingPreview m_preview;
    std::vector<wxString> m_questions;
    // With "no" as the default, an unexpected overwrite question leaves the page as it was, and
    // the test that did not expect it fails on the contents.
    int m_answer = wxNO;
};

// Follows pages from a result into the list and back. Reading clones the documents, adding makes
// the new page current, and writing stores what the list holds at that moment.
TEST_F(CreditsFadingPageTest, ReadsCopiesAddsAndDeletesPages) {
    m_page->readFromResult(*fadingResult(0));
    ASSERT_EQ(m_page->getPages()->getPageCount(), 1) << "an empty result gets one new page";
    EXPECT_EQ(m_page->getCurrentPage(), m_page->getPages()->getPage(0).get());

    peru::P<CCreditsWizardResult> given = fadingResult(2);
    m_page->readFromResult(*given);
    ASSERT_EQ(m_page->getPages()->getPageCount(), 2);
    EXPECT_NE(m_page->getPages()->getPage(0).get(), given->getDocument(0).get())
        << "the given documents are not edited in place";
    // The freshly read page counts as unmodified, so the template goes in without a question. The
    // given document must still have its one element afterwards.
    m_page->applyTemplate(0);
    EXPECT_EQ(given->getDocument(0)->getCount(), 1);

    m_page->addNewPage();
    ASSERT_EQ(m_page->getPages()->getPageCount(), 3);
    EXPECT_EQ(m_page->getCurrentPage(), m_page->getPages()->getPage(2).get());
    // The page just added is the selected one, so this takes the count from three back to two.
    m_page->getPages()->removeSelectedPage();
    // The target starts without documents, so the two counted below can only come from the page.
    // Its duration of 20 has to survive the write.
    peru::P<CCreditsWizardResult> written = fadingResult(0);
    m_page->writeToResult(*written);
    EXPECT_EQ(written->getDocumentCount(), 2);
    EXPECT_DOUBLE_EQ(written->getDuration(), 20);
}

TEST_F(CreditsFadingPageTest, ApplyingATemplateToAModifiedPageAsksFirst) {
    ASSERT_GT(m_page->getTemplates()->GetItemCount(), 0);
    m_page->readFromResult(*fadingResult(1));
    // This pointer is used again after the template is applied: a template changes the contents of
    // the current document and does not swap the document object.
    graphics::CGraphicDocument* page = m_page->getCurrentPage();
    const int before = page->getCount();

    // Sets the mark directly, in place of an edit in the editor. The mark alone decides whether
    // the question is asked.
    m_page->getPages()->setPageModified(0, true);
    m_answer = wxNO;
    m_page->applyTemplate(0);
    EXPECT_EQ(m_questions.size(), 1u);
    EXPECT_EQ(page->getCount(), before) << "kept on no";
    EXPECT_TRUE(m_page->getPages()->isPageModified(0));

    // After "yes" the page holds exactly the template's elements, and its modified mark is
    // cleared. That is why the third application below asks nothing.
    m_answer = wxYES;
    m_page->applyTemplate(0);
    EXPECT_EQ(m_questions.size(), 2u);
    EXPECT_EQ(page->getCount(), m_page->getTemplates()->getModuleDocument(0)->getCount());
    EXPECT_FALSE(m_page->getPages()->isPageModified(0));

    m_page->applyTemplate(0);
    EXPECT_EQ(m_questions.size(), 2u) << "an unmodified page is not asked about";
}

// On a white page new texts are black and a template's white texts are laid in black;
// pages laid on black follow when the background turns white.
TEST_F(CreditsFadingPageTest, TextsStandOutAgainstAWhitePage) {
    // Checks the first character of each text against white and returns how many texts it saw. The
    // callers require more than 0, because a page without texts would pass the loop without
    // checking anything.
    const auto textsStandOut = [](graphics::CGraphicDocument& page) {
        int texts = 0;
        for (int i = 0; i < page.getCount(); ++i)
            if (peru::P<graphics::CGraphicText> text =
                    graphics::toGraphicText(page.getElement(i).get())) {
                wxRichTextAttr style;
                text->getRichTextBuffer()->GetStyle(0, style);
                EXPECT_GE(contrastRatio(style.GetTextColour(), *wxWHITE), 4.5);
                ++texts;
            }
        return texts;
    };
    peru::P<CCreditsWizardResult> given = fadingResult(1);
    given->setBackgroundColour(*wxWHITE);
    m_page->readFromResult(*given);
    // These are the attributes the editor gives to text typed from now on; they follow the
    // background of the result that was read last.
    wxRichTextAttr typed;
    m_page->getEditor()->getRichTextBufferFactory()->getDefaultAttributes(typed);
    EXPECT_EQ(typed.GetTextColour(), *wxBLACK);
    m_page->applyTemplate(0);
    EXPECT_GT(textsStandOut(*m_page->getCurrentPage()), 0);

    peru::P<CCreditsWizardResult> black = fadingResult(1);
    m_page->readFromResult(*black);
    m_page->applyTemplate(0);
    // The page edits copies, so the laid template has to be written back before the background
    // changes. The texts are then recoloured when the same result is read again.
    m_page->writeToResult(*black);
    black->setBackgroundColour(*wxWHITE);
    m_page->readFromResult(*black);
    EXPECT_GT(textsStandOut(*m_page->getCurrentPage()), 0);
}

// Four pages in 20 seconds last 5 seconds each. The credits sit at the end of a movie of 50
// seconds, so page 2 starts (4 - 2) * 5 = 10 seconds before the end, at 40.
TEST_F(CreditsFadingPageTest, BackgroundShowsTheMovieAtThePageTimeOnce) {
    peru::P<CCreditsWizardResult> given = fadingResult(4);
    given->setTransparent();
    given->setPosition(cp_end);
    m_page->readFromResult(*given);
    // Ten switches visit every page at least twice. If a switch added its picture without removing
    // the previous one, the background document would grow beyond one element.
    for (int i = 0; i < 10; ++i)
        selectPage(i % 4);
    EXPECT_EQ(m_page->getBackgroundDocument()->getCount(), 1);
    // The loop ended on page 1, so selecting page 2 is a real switch, and after clearing the list
    // the recorded times belong to it alone.
    m_preview.times.clear();
    selectPage(2);
    ASSERT_FALSE(m_preview.times.empty());
    EXPECT_DOUBLE_EQ(m_preview.times.back(), 50 - (4 - 2) * 5);
}

// Edits only note that the thumbnail is out of date; the drawing waits for a timer. A burst of
// changes thus costs one redraw.
TEST_F(CreditsFadingPageTest, ChangesRefreshTheThumbnailOnceAtTheTimersTick) {
    m_page->readFromResult(*fadingResult(1));
    wxImageList* thumbnails = m_page->getPages()->GetImageList(wxIMAGE_LIST_NORMAL);
    // Compares the address of the bitmap's shared data. Copies of a wxBitmap share it, so a
    // different address means the image in the list was replaced, without comparing pixels.
    const auto thumbnail = [&] { return thumbnails->GetBitmap(0).GetRefData(); };
    const auto before = thumbnail();
    // The main loop does not run between these calls, so no timer can fire before the check that
    // follows.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(m_page->getEditor()->addText(10 + i, 10, "line", false));
    EXPECT_EQ(thumbnail(), before) << "no refresh per change";
    EXPECT_TRUE(m_page->getPages()->isPageModified(0));
    // The timer's tick redraws it once.
    EXPECT_TRUE(peru::testing::runMainLoopUntil([&] { return thumbnail() != before; },
                                                std::chrono::seconds(10)));
    const auto refreshed = thumbnail();
    // Calling the refresh by hand with no change pending must keep the same bitmap.
    m_page->refreshChangedThumbnail();
    EXPECT_EQ(thumbnail(), refreshed) << "nothing changed since";
}

// The page on display fills most of the editor's width, whole inside it (not
// a speck in a corner), and a template dragged onto it fills it as a
// double-click does.
TEST_F(CreditsFadingPageTest, ThePageFillsTheEditorAndTakesDroppedTemplates) {
    m_page->SetSize(1000, 790);
    m_page->Layout();
    m_page->readFromResult(*fadingResult(0));
    m_wizard->Show();
    // Showing the wizard queues size and layout events. They have to be handled before the
    // editor's size and transform are read.
    peru::testing::drainMainLoop();
    graphics::components::CEditor* editor = m_page->getEditor();
    const wxSize window = editor->GetClientSize();
    ASSERT_GT(window.x, 300);
    // In document units a page is 100 wide and 100 / aspect high, which is 56.25 at 16:9.
    // Transforming two opposite corners gives its place in window pixels.
    const graphics::SMatrix transform = editor->getTransform();
    const graphics::SPoint topLeft = transform.transformPoint(graphics::SPoint(0, 0));
    const graphics::SPoint bottomRight = transform.transformPoint(
        graphics::SPoint(100, 100 / m_app->getAspectRatioValue()));
    EXPECT_GT(bottomRight.x - topLeft.x, window.x / 2);
    EXPECT_GE(topLeft.x, 0);
    EXPECT_GE(topLeft.y, 0);
    EXPECT_LE(bottomRight.x, window.x);
    EXPECT_LE(bottomRight.y, window.y);

    CCreditsWizardEditModulesList* list = m_page->getTemplates();
    // Imitates the start of a drag by sending the list the event wxWidgets would send. Row 1 is
    // used, so a drop that ignored the dragged row and took the first template could be noticed.
    wxListEvent begin(wxEVT_LIST_BEGIN_DRAG, list->GetId());
    begin.SetEventObject(list);
    begin.m_itemIndex = 1;
    list->GetEventHandler()->ProcessEvent(begin);
    ASSERT_TRUE(list->isDragging());
    // The drop position is in screen coordinates, so the middle of the editor has to be converted
    // first.
    list->dropAt(editor->ClientToScreen(wxPoint(window.x / 2, window.y / 2)));
    EXPECT_EQ(m_page->getCurrentPage()->getCount(), list->getModuleDocument(1)->getCount());
}

// The page list shows its pages side by side in one row, whole, the names
// under the thumbnails included.
TEST_F(CreditsFadingPageTest, ThePageListShowsItsPagesWithTheirNames) {
    m_page->readFromResult(*fadingResult(2));
    // The best size is the least the page asks for, so the list has to show both rows whole even
    // without extra room.
    m_page->SetSize(m_page->GetBestSize());
    m_page->Layout();
    peru::testing::drainMainLoop();
    CCreditsWizardEditPagesList* pages = m_page->getPages();
    for (int row = 0; row < pages->GetItemCount(); ++row) {
        wxRect bounds;
        ASSERT_TRUE(pages->GetItemRect(row, bounds));
        EXPECT_LE(bounds.GetBottom(), pages->GetClientSize().y) << row;
        EXPECT_LE(bounds.GetRight(), pages->GetClientSize().x) << row;
    }
}

}  // namespace
}  // namespace med
