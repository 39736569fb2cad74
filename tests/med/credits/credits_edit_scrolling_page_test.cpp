// The credits scrolling page under Xvfb over the shipped layouts, skin and
// template catalogue: templates stacked on top and at the bottom, the
// spacer of an empty document, the typed duration written back (and
// through the project file's XML), fading results left alone, the template
// menu, and the movie time asked for behind a transparent background.
#include "med/credits/credits_edit_scrolling_page.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "common/dialog/wx/wizard.h"
#include "graphics/components/editor.h"
#include "graphics/components/graphic_screen_button.h"
#include "graphics/graphic_text.h"
#include "graphics/paint_context.h"
#include "graphics/small_elements.h"
#include "med/app_test_folders.h"
#include "med/credits/credits_edit_layout.h"
#include "med/credits/credits_text_colour.h"
#include "med/credits/credits_wizard_edit_modules_list.h"
#include "med/credits/credits_wizard_result.h"
#include "med/credits/i_credits_wizard_image_preview_listener.h"
#include "med/dialogs/dialog_test_fixture.h"
#include "med/shell/movie_editor_app.h"
#include "support/main_loop.h"

namespace med {
namespace {

using CScrollingPage = CCreditsWizard::CEditScrollingPage;
using peru::testing::drainMainLoop;

/// A movie of 60 seconds whose pictures are recorded by their time.
class CRecordingPreview : public ICreditsWizardImagePreviewListener {
public:
    // The length that the valid range in the background test refers to.
    double getMovieDuration() override { return 60; }
    std::unique_ptr<wxBitmap> getPreviewImage(double seconds) override {
        times.push_back(seconds);
        return std::make_unique<wxBitmap>(16, 9);
    }
    // One entry per requested picture, so its size also tells whether a cached picture was used.
    std::vector<double> times;
};

// Builds a scrolling result of 25 seconds with one document holding one box, 100 units wide, at
// the given top and height. The tests compute expected positions from those two numbers.
peru::P<CCreditsWizardResult> scrollingResult(double firstTop, double firstHeight) {
    peru::P<CCreditsWizardResult> result;
    CCreditsWizardResult::create(result);
    result->setType(ct_scrolling);
    result->setDuration(25);
    peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
    peru::P<graphics::CGraphicDummy> box;
    graphics::CGraphicDummy::create(box);
    box->setSize(graphics::SPoint(100, firstHeight));
    box->setTopLeft(graphics::SPoint(0, firstTop));
    document->add(box.get());
    result->addDocument(document);
    return result;
}

// Sets up the scrolling page inside a real wizard and offers views of its document. The page keeps
// a spacer element in the same document as the credits, so the helpers here separate the two.
class CreditsScrollingPageTest : public med_dialogs_test::CDialogTest {
protected:
    void SetUp() override {
        CDialogTest::SetUp();
        m_folders = std::make_unique<med_test::CAppTestFolders>();
        m_app = peru::newObject<CMovieEditorApp>(m_folders->roots);
        m_wizard = new common::dialog::wx::CWizard;
        m_wizard->Create(m_frame, wxID_ANY, "credits");
        m_page = new CScrollingPage(
            m_wizard, &m_preview, *m_app, *m_skins,
            wxFileName(LUMI_PROGRAM_DATA_DIR "/skins/default/creditsmodules.xml"));
        // The wizard is not shown in most tests, so the size is given by hand; otherwise the
        // editor would have no useful client area to lay its contents out in.
        m_page->SetSize(1000, 790);
        m_page->Layout();
    }
    void TearDown() override {
        // The window's deletion is deferred until the main loop runs, and the page holds
        // references into the app. Hence the order: destroy, drain, and only then release the app.
        m_wizard->Destroy();
        drainMainLoop();
        m_app = nullptr;
        CDialogTest::TearDown();
    }
    graphics::CGraphicContainer& document() { return *m_page->getEditor()->getDocument(); }
    /// The content elements in document order.
    std::vector<graphics::CGraphicElement*> content() {
        // The spacer is recognised by its address and may stand anywhere in the document. The
        // returned pointers are not owned and hold only while the elements stay in it.
        std::vector<graphics::CGraphicElement*> elements;
        for (int i = 0; i < document().getCount(); ++i)
            if (document().getElement(i).get() != m_page->getSpacer())
                elements.push_back(document().getElement(i).get());
        return elements;
    }
    double templateHeight(int row) {
        // Measures a clone, which keeps the catalogue's own document out of the calculation.
        return m_page->getTemplates()->getModuleDocument(row)->clone()->getContentBox().height;
    }
    /// Where the template's first element starts.
    double templateInset(int row) {
        // A template's first element may start below the top of its content box. Stacking works
        // with the box while packing works with the elements, so the expected positions need this
        // distance as a correction.
        peru::P<graphics::CGraphicDocument> module =
            m_page->getTemplates()->getModuleDocument(row)->clone();
        double top = 1e9;
        for (int i = 0; i < module->getCount(); ++i)
            top = std::min(top, module->getElement(i)->getTopLeft().y);
        return top;
    }

    std::unique_ptr<med_test::CAppTestFolders> m_folders;
    peru::P<CMovieEditorApp> m_app;
    common::dialog::wx::CWizard* m_wizard = nullptr;
    CScrollingPage* m_page = nullptr;
    CRecordingPreview m_preview;
};

// The same template is added once on each side. On top it ends 5 units above the old content, and
// then everything moves until the topmost element is at 0. With a height of 20 and an inset of 2
// that element first lies at -23, so the shift is 23 and the old content ends up at 20 + 5 - 2 =
// 23.
TEST_F(CreditsScrollingPageTest, TemplatesStackOnTopAndAtTheBottom) {
    ASSERT_GT(m_page->getTemplates()->GetItemCount(), 0);
    m_page->readFromResult(*scrollingResult(0, 40));
    graphics::CGraphicElement* old = content().at(0);
    const size_t oldCount = content().size();

    m_page->addTemplate(0, true);
    std::vector<graphics::CGraphicElement*> stacked = content();
    ASSERT_GT(stacked.size(), oldCount);
    EXPECT_NEAR(old->getTopLeft().y, templateHeight(0) + 5 - templateInset(0), 1e-9)
        << "the old content follows 5 units below the template";
    double top = 1e9;
    for (graphics::CGraphicElement* element : stacked)
        top = std::min(top, element->getTopLeft().y);
    EXPECT_NEAR(top, 0, 1e-9) << "packed to y = 0";

    // The 40 is the height the box was given above, so this is the lower edge of the old content
    // after the shift.
    const double bottom = old->getTopLeft().y + 40;
    const size_t before = stacked.size();
    m_page->addTemplate(0, false);
    stacked = content();
    ASSERT_GT(stacked.size(), before);
    double added = 1e9;
    // New elements are appended to the document, so those from index `before` on belong to the
    // second template.
    for (size_t i = before; i < stacked.size(); ++i)
        added = std::min(added, stacked[i]->getTopLeft().y);
    EXPECT_NEAR(added, bottom + templateInset(0), 1e-9) << "no gap below the old content";

    // The spacer leaves the same margin above the content and below it.
    const graphics::SRect spacer(m_page->getSpacer()->getTopLeft().x,
                                 m_page->getSpacer()->getTopLeft().y,
                                 m_page->getSpacer()->getSize().x, m_page->getSpacer()->getSize().y);
    EXPECT_DOUBLE_EQ(spacer.x, 0);
    EXPECT_LT(spacer.y, 0);
    // The spacer starts at minus the margin and its height is the content plus two margins. Adding
    // the negative y twice leaves the content's bottom: with a margin of 40 and a bottom of 65,
    // -40 + 145 - 40 = 65.
    EXPECT_NEAR(spacer.y + spacer.height + spacer.y,
                creditsContentBottom(document(), m_page->getSpacer()), 1e-9);
}

// No result is read here, so the page holds nothing but its spacer. The content's bottom then
// counts as 0, and the spacer is two margins high, centred on y = 0.
TEST_F(CreditsScrollingPageTest, EmptyDocumentKeepsTheSpacerAroundNothing) {
    m_page->relayout(true, true);
    EXPECT_TRUE(content().empty());
    graphics::CGraphicElement* spacer = m_page->getSpacer();
    EXPECT_GT(-spacer->getTopLeft().y, 0);
    EXPECT_DOUBLE_EQ(spacer->getSize().x, 100);
    EXPECT_NEAR(spacer->getSize().y, -2 * spacer->getTopLeft().y, 1e-9);
}

// Follows one result through reading, editing, writing and the XML form. The page works on a
// clone, and neither the spacer nor unsaved edits may leak into the results.
TEST_F(CreditsScrollingPageTest, WritesTheContentAndTheTypedDuration) {
    peru::P<CCreditsWizardResult> given = scrollingResult(30, 40);
    const int givenElements = given->getDocument(0)->getCount();
    m_page->readFromResult(*given);
    EXPECT_EQ(XRCCTRL(*m_page, "DurationTextField", wxTextCtrl)->GetValue(), "25");
    m_page->addTemplate(0, false);
    EXPECT_EQ(given->getDocument(0)->getCount(), givenElements) << "the given result is untouched";

    // ChangeValue() sends no text event, so the typed duration can only arrive if writing reads
    // the field itself. The fraction after the comma is cut off and not rounded.
    XRCCTRL(*m_page, "DurationTextField", wxTextCtrl)->ChangeValue("12,7");
    // The target brings its own document and a duration of 25, so the checks show that both are
    // replaced and that no second document is added.
    peru::P<CCreditsWizardResult> written = scrollingResult(0, 1);
    written->setDirectionTopToBottom();
    m_page->writeToResult(*written);
    EXPECT_DOUBLE_EQ(written->getDuration(), 12);
    ASSERT_EQ(written->getDocumentCount(), 1);
    EXPECT_EQ(written->getDocument(0)->getCount(), int(content().size())) << "without the spacer";
    // Writing also carries the result's scroll direction over to the editor: credits that run from
    // top to bottom are anchored upside down.
    EXPECT_TRUE(m_page->getEditor()->isInvertedVertical());

    // The written result goes into an XML node and is read by a new object; element count and
    // duration must survive.
    wxXmlNode node(wxXML_ELEMENT_NODE, "credits");
    written->writeXml(&node);
    peru::P<CCreditsWizardResult> read;
    CCreditsWizardResult::create(read);
    read->readXml(&node);
    EXPECT_EQ(read->getDocument(0)->getCount(), written->getDocument(0)->getCount());
    EXPECT_DOUBLE_EQ(read->getDuration(), 12);
}

// The wizard can hand this page a result of the other type. Reading it must not load its documents
// and writing must not touch its document or duration, but the direction is still applied to the
// editor both ways.
TEST_F(CreditsScrollingPageTest, FadingResultsOnlySetTheScrollAnchoring) {
    peru::P<CCreditsWizardResult> fading = scrollingResult(0, 40);
    fading->setType(ct_fading);
    m_page->readFromResult(*fading);
    EXPECT_TRUE(content().empty());
    fading->setDirectionTopToBottom();
    m_page->writeToResult(*fading);
    EXPECT_EQ(fading->getDocumentCount(), 1);
    EXPECT_DOUBLE_EQ(fading->getDuration(), 25);
    EXPECT_TRUE(m_page->getEditor()->isInvertedVertical());
    fading->setDirectionBottomToTop();
    m_page->writeToResult(*fading);
    EXPECT_FALSE(m_page->getEditor()->isInvertedVertical());
}

// The explanation says the direction the type page chose.
TEST_F(CreditsScrollingPageTest, ExplanationFollowsTheChosenDirection) {
    auto* explanation = dynamic_cast<wxStaticText*>(m_page->FindWindow(XRCID("SecondTextLabel")));
    ASSERT_NE(explanation, nullptr);
    peru::P<CCreditsWizardResult> result = scrollingResult(0, 40);
    struct SCase {
        bool topToBottom;
        // The first direction comes again at the end, so a label that could only change once would
        // fail.
        const char* says;
    } cases[] = {{false, "scrolled from bottom to top"}, {true, "scrolled from top to bottom"},
                 {false, "scrolled from bottom to top"}};
    for (const SCase& c : cases) {
        if (c.topToBottom)
            result->setDirectionTopToBottom();
        else
            result->setDirectionBottomToTop();
        // The direction takes effect when the result is read, so each case reads the same object
        // again.
        m_page->readFromResult(*result);
        EXPECT_NE(explanation->GetLabel().Find(c.says), wxNOT_FOUND)
            << explanation->GetLabel() << " for " << c.says;
    }
}

// The page shows its frame at the window's scale, empty and with a template:
// 100 of the 140 units across the editor, starting 20 units in.
TEST_F(CreditsScrollingPageTest, ThePageShowsItsFrameAcrossTheEditor) {
    // Lets pending size events reach the editor before its window and transform are measured.
    drainMainLoop();
    graphics::components::CEditor* editor = m_page->getEditor();
    const wxSize window = editor->GetClientSize();
    ASSERT_GT(window.x, 300);
    // The first pass measures the empty page. The template added at the end of each pass sets up
    // the next one, so the second pass shows that content does not change the scale.
    for (const char* state : {"empty", "with a template"}) {
        const graphics::SMatrix transform = editor->getTransform();
        const graphics::SPoint left = transform.transformPoint(graphics::SPoint(0, 0));
        const graphics::SPoint right = transform.transformPoint(graphics::SPoint(100, 0));
        // The visible width is 20 + 100 + 20 units. In a window of 700 pixels the frame would be
        // 500 wide and start at 100; the margin of 3 percent allows for borders and rounding.
        EXPECT_NEAR(right.x - left.x, window.x * 100.0 / 140, window.x * 0.03) << state;
        EXPECT_NEAR(left.x, window.x * 20.0 / 140, window.x * 0.03) << state;
        m_page->addTemplate(0, false);
    }
}

// A row dragged from the list and let go over the editor lands on top of the
// content above its middle and at the bottom below it; let go elsewhere it
// places nothing.
TEST_F(CreditsScrollingPageTest, DraggedTemplatesLandWhereTheyAreDropped) {
    m_page->readFromResult(*scrollingResult(0, 40));
    // The list takes the mouse for the drag, which needs a window on screen.
    m_wizard->Show();
    drainMainLoop();
    CCreditsWizardEditModulesList* list = m_page->getTemplates();
    graphics::components::CEditor* editor = m_page->getEditor();
    // Sends the list the event that starts a drag, for row 1. The drag state is checked at once
    // because the drops below depend on it.
    const auto beginDrag = [&] {
        wxListEvent begin(wxEVT_LIST_BEGIN_DRAG, list->GetId());
        begin.SetEventObject(list);
        begin.m_itemIndex = 1;
        list->GetEventHandler()->ProcessEvent(begin);
        EXPECT_TRUE(list->isDragging());
    };
    // Drops at half the editor's width and the given window height. The height alone decides
    // between top and bottom, and a finished drop must end the drag.
    const auto drag = [&](int windowY) {
        beginDrag();
        list->dropAt(editor->ClientToScreen(wxPoint(editor->GetClientSize().x / 2, windowY)));
        EXPECT_FALSE(list->isDragging());
    };
    graphics::CGraphicElement* old = content().at(0);
    const size_t oldCount = content().size();
    // The number of elements one drop adds; the counts below are multiples of it.
    const size_t added = size_t(list->getModuleDocument(1)->getCount());

    drag(2);  // the window's top edge, above the old content
    EXPECT_EQ(content().size(), oldCount + added);
    EXPECT_NEAR(old->getTopLeft().y, templateHeight(1) + 5 - templateInset(1), 1e-9)
        << "the template went on top";

    const double above = old->getTopLeft().y;
    const int bottom = editor->GetClientSize().y - 2;
    // A precondition of the next drop: the lower window edge must lie below the middle of the
    // content as it is now. The first template changed that middle, so it is checked here and not
    // before.
    ASSERT_FALSE(creditsDropOnTop(document(), m_page->getSpacer(),
                                  editor->windowToDocument(graphics::SPoint(0, bottom)).y));
    drag(bottom);
    EXPECT_EQ(content().size(), oldCount + 2 * added);
    // Content added below needs no shift, as the topmost element is already at 0. The old box
    // therefore stays exactly where it was.
    EXPECT_NEAR(old->getTopLeft().y, above, 1e-9) << "the template went below";

    beginDrag();
    // The list's own corner lies outside the editor, so the drag ends without a template being
    // placed.
    list->dropAt(list->GetScreenRect().GetTopLeft());
    EXPECT_EQ(content().size(), oldCount + 2 * added) << "a drop on the list places nothing";
}

// The buttons that add a template on top and at the bottom are whole inside
// the editor, centred across it, the first at its top and the second at its
// bottom.
TEST_F(CreditsScrollingPageTest, TemplateButtonsLieWholeInsideTheEditor) {
    drainMainLoop();
    graphics::components::CEditor* editor = m_page->getEditor();
    const wxRect inside(editor->GetClientSize());
    for (bool onTop : {true, false}) {
        graphics::components::CGraphicScreenButton* button = m_page->getTemplateButton(onTop);
        // These buttons are drawn by the editor, so their place is asked from it, in the pixels of
        // its client area.
        const wxRect place(editor->getControlPosition(button), editor->getControlSize(button));
        EXPECT_TRUE(inside.Contains(place)) << onTop << " " << place.x << "," << place.y;
        EXPECT_NEAR(place.x + place.width / 2, inside.width / 2, 20) << onTop;
        // Measures the gap to the edge the button belongs to, the upper one for the first and the
        // lower one for the second; it must stay under 20 pixels.
        EXPECT_LT(std::abs(onTop ? place.y : inside.height - place.GetBottom()), 20) << onTop;
    }
}

TEST_F(CreditsScrollingPageTest, TemplateMenusOfferEveryTemplate) {
    // An item's id is its menu's base plus the template's row. The id alone thus tells both which
    // side was chosen and which template.
    for (int base : {CScrollingPage::kOnTopMenuBase, CScrollingPage::kAtBottomMenuBase}) {
        std::unique_ptr<wxMenu> menu = m_page->makeTemplateMenu(base);
        const int rows = m_page->getTemplates()->GetItemCount();
        ASSERT_EQ(int(menu->GetMenuItemCount()), rows);
        for (int row = 0; row < rows; ++row) {
            wxMenuItem* item = menu->FindItem(base + row);
            ASSERT_TRUE(item) << row;
            // The item must carry the text the list shows in that row, so menu and list cannot
            // drift apart. The count checked above keeps the row numbers valid.
            EXPECT_EQ(item->GetItemLabelText(), m_page->getTemplates()->OnGetItemText(row, 0));
        }
    }
}

// Asks for the movie picture at the size where the scroll range vanishes. The time must still be a
// number between 0 and the movie's length.
TEST_F(CreditsScrollingPageTest, TransparentBackgroundAsksTheMovieAtAValidTime) {
    peru::P<CCreditsWizardResult> given = scrollingResult(0, 40);
    given->setTransparent();
    given->setPosition(cp_end);
    m_page->readFromResult(*given);
    // A spacer exactly two frames high leaves nothing to scroll through.
    const double aspect = m_app->getAspectRatioValue();
    // A frame is 100 / aspect units high, so 200 / aspect is exactly two frames. The scroll
    // position is a fraction of what the spacer has beyond two frames, and here that is zero.
    m_page->getSpacer()->setSize(graphics::SPoint(100, 200 / aspect));
    wxBitmap target(600, 400);
    wxMemoryDC dc(target);
    graphics::SPaintContext context(&dc, nullptr);
    // With 4 pixels per unit the frame of 100 units is 400 pixels wide, which is the width
    // expected of the cached picture although the preview delivers one of 16 x 9.
    context.matrix = graphics::SMatrix::makeScale(4, 4);
    m_page->onEditorPaint(-1, -1, context);
    m_page->onEditorPaint(1, 1, context);
    // Two paint calls, one request: fetching the picture from the movie is costly enough that a
    // repaint must reuse it.
    ASSERT_EQ(m_preview.times.size(), 1u);
    EXPECT_FALSE(std::isnan(m_preview.times[0]));
    EXPECT_GE(m_preview.times[0], 0);
    EXPECT_LE(m_preview.times[0], 60);
    ASSERT_TRUE(m_page->getCachedBackground());
    EXPECT_EQ(m_page->getCachedBackground()->GetWidth(), 400) << "scaled to the frame";

    m_page->onEditorPaint(-1, -1, context);
    EXPECT_EQ(m_preview.times.size(), 1u) << "the cached picture is drawn again";
}

/// The colours of the runs of every text on the page, the spacer left out.
std::vector<wxColour> textColours(graphics::CGraphicContainer& document) {
    std::vector<wxColour> colours;
    for (int i = 0; i < document.getCount(); ++i) {
        peru::P<graphics::CGraphicText> text =
            graphics::toGraphicText(document.getElement(i).get());
        wxRichTextBuffer* buffer = text ? text->getRichTextBuffer() : nullptr;
        if (!buffer)
            continue;
        // A rich text buffer holds paragraphs, and these hold the runs that carry the character
        // style.
        for (wxRichTextObject* paragraph : buffer->GetChildren())
            for (wxRichTextObject* run :
                 wxDynamicCast(paragraph, wxRichTextCompositeObject)->GetChildren()) {
                const wxRichTextAttr& own = run->GetAttributes();
                // A run need not have a colour of its own; it then shows the buffer's basic style,
                // so that colour is recorded.
                colours.push_back(own.HasTextColour() ? own.GetTextColour()
                                                      : buffer->GetBasicStyle().GetTextColour());
            }
    }
    return colours;
}

// New texts and laid templates take a colour that stands out against the page: on the
// black page of new credits, on white, on a light and a dark picture and over the movie.
TEST_F(CreditsScrollingPageTest, TextsStandOutAgainstTheBackground) {
    // Writes a single-coloured PNG into the test's own folder, because the result takes its
    // background picture as a file name. A uniform picture has one certain colour to measure the
    // texts against.
    const auto picture = [&](const char* name, const wxColour& colour) {
        wxImage image(64, 36);
        image.SetRGB(wxRect(0, 0, 64, 36), colour.Red(), colour.Green(), colour.Blue());
        const std::string path = m_folders->folder.path(name);
        EXPECT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
        return wxFileName(wxString::FromUTF8(path));
    };
    // The ground is the colour the texts must stand out from. For the movie, whose pictures vary,
    // the case measures against black.
    struct SCase {
        const char* what;
        std::function<void(CCreditsWizardResult&)> background;
        wxColour ground;
    };
    const SCase cases[] = {
        {"black", [](CCreditsWizardResult& r) { r.setBackgroundColour(*wxBLACK); }, *wxBLACK},
        {"white", [](CCreditsWizardResult& r) { r.setBackgroundColour(*wxWHITE); }, *wxWHITE},
        {"light picture",
         [&](CCreditsWizardResult& r) {
             r.setImage(picture("light.png", wxColour(240, 235, 220)));
         },
         wxColour(240, 235, 220)},
        {"dark picture",
         [&](CCreditsWizardResult& r) { r.setImage(picture("dark.png", wxColour(30, 40, 60))); },
         wxColour(30, 40, 60)},
        {"the movie", [](CCreditsWizardResult& r) { r.setTransparent(); }, *wxBLACK},
    };
    for (const SCase& test : cases) {
        peru::P<CCreditsWizardResult> given = scrollingResult(0, 1);
        test.background(*given);
        m_page->readFromResult(*given);
        // Every template is laid, since each brings its own text colours and one unreadable text
        // is enough to fail.
        for (int row = 0; row < m_page->getTemplates()->GetItemCount(); ++row)
            m_page->addTemplate(row, false);
        wxRichTextAttr typed;
        m_page->getEditor()->getRichTextBufferFactory()->getDefaultAttributes(typed);
        EXPECT_GE(contrastRatio(typed.GetTextColour(), test.ground), 4.5) << test.what;
        const std::vector<wxColour> laid = textColours(document());
        // Without any text the loop after this would pass without checking anything.
        EXPECT_FALSE(laid.empty()) << test.what;
        for (const wxColour& colour : laid)
            EXPECT_GE(contrastRatio(colour, test.ground), 4.5)
                << test.what << ": a template text in " << colour.GetAsString().utf8_string();
    }

    // Texts laid on black follow the page to a white background chosen afterwards.
    peru::P<CCreditsWizardResult> page = scrollingResult(0, 1);
    m_page->readFromResult(*page);
    m_page->addTemplate(0, false);
    // The page edits a clone, so the recoloured texts have to be in the result before it gets its
    // new background. Reading it again is what adapts them.
    m_page->writeToResult(*page);
    page->setBackgroundColour(*wxWHITE);
    m_page->readFromResult(*page);
    for (const wxColour& colour : textColours(document()))
        EXPECT_GE(contrastRatio(colour, *wxWHITE), 4.5) << colour.GetAsString().utf8_string();
}

// The template thumbnails draw their texts so that they read on their light ground.
TEST_F(CreditsScrollingPageTest, TemplateThumbnailsShowTheirTexts) {
    // The images are already in the list once the page exists, so no result has to be read.
    wxImageList* thumbnails = m_page->getTemplates()->GetImageList(wxIMAGE_LIST_NORMAL);
    ASSERT_TRUE(thumbnails);
    ASSERT_GT(thumbnails->GetImageCount(), 0);
    for (int i = 0; i < thumbnails->GetImageCount(); ++i) {
        const wxImage thumbnail = thumbnails->GetBitmap(i).ConvertToImage();
        // Counts pixels whose channels average below 100. Pale text on the light ground would
        // leave almost none, so more than 20 dark pixels means the text was drawn in a dark
        // colour.
        int dark = 0;
        for (int y = 0; y < thumbnail.GetHeight(); ++y)
            for (int x = 0; x < thumbnail.GetWidth(); ++x)
                dark +=
                    thumbnail.GetRed(x, y) + thumbnail.GetGreen(x, y) + thumbnail.GetBlue(x, y) <
                    3 * 100;
        EXPECT_GT(dark, 20) << "thumbnail " << i;
    }
}

}  // namespace
}  // namespace med
