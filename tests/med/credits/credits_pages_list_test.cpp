// The credit pages list under Xvfb: labels renumber and the modified flags
// and thumbnails follow their pages when one goes, in real rows painted
// without toolkit assertions; the rich-text buffer
// factory hands out the application's default attributes and independent
// copies.
#include "med/credits/credits_wizard_edit_pages_list.h"

#include <memory>

#include <gtest/gtest.h>
#include <wx/font.h>
#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/graphic_image.h"
#include "graphics/graphic_text.h"
#include "med/app_test_folders.h"
#include "med/credits/create_rich_text_buffer_factory.h"
#include "med/shell/movie_editor_app.h"
#include "support/gui_app.h"
#include "support/list_rows.h"
#include "support/paint_on_screen.h"

namespace med {
namespace {

/// A page filled with one colour.
peru::P<graphics::CGraphicDocument> colourPage(const wxColour& colour) {
    // The solid fill makes a pixel from the middle enough to tell pages apart, so the tests never
    // compare whole thumbnails.
    wxImage picture(16, 9);
    picture.SetRGB(wxRect(0, 0, 16, 9), colour.Red(), colour.Green(), colour.Blue());
    peru::P<graphics::CGraphicDocument> page = graphics::CGraphicDocument::create();
    // The rectangle has the 16:9 shape the fixture gives the list, since 100 x 9 / 16 = 56.25, so
    // the picture leaves no strip of ground around it.
    page->add(peru::newObject<graphics::CGraphicImage>(graphics::SRect(0, 0, 100, 56.25),
                                                       wxBitmap(picture))
                  .get());
    return page;
}

// Reads one pixel at (64, 36), the middle of a 128 x 72 thumbnail. The point is fixed, so another
// thumbnail size in the list needs another point here.
wxColour centreOf(const wxBitmap& thumbnail) {
    const wxImage image = thumbnail.ConvertToImage();
    return wxColour(image.GetRed(64, 36), image.GetGreen(64, 36), image.GetBlue(64, 36));
}

// Gives each test an empty list in a frame of its own, so indices start at 0 every time.
class CreditsPagesListTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "pages");
        // The aspect ratio is a floating-point division; 16 / 9 in integers would give 1.
        m_list = new CCreditsWizardEditPagesList(m_frame, wxID_ANY, 16.0 / 9.0);
    }
    // The frame is the list's parent and destroys it as well, so the list must not be deleted
    // separately.
    void TearDown() override { m_frame->Destroy(); }
    wxColour thumbnailColour(int index) const {
        return centreOf(m_list->GetImageList(wxIMAGE_LIST_NORMAL)->GetBitmap(index));
    }

    wxFrame* m_frame = nullptr;
    CCreditsWizardEditPagesList* m_list = nullptr;
};

// Follows a red, a green and a blue page through the removal of the middle one. Only the blue page
// is flagged, so its flag has to move from index 2 to index 1 together with its label and
// thumbnail.
TEST_F(CreditsPagesListTest, RemovingTheSelectedPageKeepsLabelsFlagsAndThumbnailsInStep) {
    const wxColour colours[] = {wxColour(255, 0, 0), wxColour(0, 255, 0), wxColour(0, 0, 255)};
    peru::P<graphics::CGraphicDocument> pages[3];
    for (int i = 0; i < 3; ++i) {
        pages[i] = colourPage(colours[i]);
        m_list->addPage(pages[i]);
    }
    EXPECT_EQ(m_list->GetItemCount(), 3);
    EXPECT_EQ(m_list->OnGetItemText(2, 0), "Page 3");
    EXPECT_FALSE(m_list->isPageModified(2));
    // The flag goes on the last page because that one changes its index below; a flag on page 0
    // would look right even if flags stayed where they were.
    m_list->setPageModified(2, true);
    // Without a selection nothing goes.
    m_list->removeSelectedPage();
    ASSERT_EQ(m_list->getPageCount(), 3);

    // Page 1 is the middle one, so there is an unmoved page before the gap and a moved page after
    // it.
    m_list->Select(1);
    m_list->removeSelectedPage();
    ASSERT_EQ(m_list->getPageCount(), 2);
    EXPECT_EQ(m_list->GetItemCount(), 2);
    EXPECT_EQ(m_list->OnGetItemText(0, 0), "Page 1");
    EXPECT_EQ(m_list->OnGetItemText(1, 0), "Page 2");
    // Compares addresses: the list has to hold the very page it was given, not an equal one.
    EXPECT_EQ(m_list->getPage(1).get(), pages[2].get());
    EXPECT_FALSE(m_list->isPageModified(0));
    EXPECT_TRUE(m_list->isPageModified(1));
    // The count shows that the removed page's image left the image list too. If it stayed, index 1
    // would still be the green one.
    ASSERT_EQ(m_list->GetImageList(wxIMAGE_LIST_NORMAL)->GetImageCount(), 2);
    EXPECT_EQ(thumbnailColour(0), colours[0]);
    EXPECT_EQ(thumbnailColour(1), colours[2]);

    // Clearing has to empty the pages, the rows and the images alike; an image left over would
    // shift the thumbnails of pages added later.
    m_list->clearPages();
    EXPECT_EQ(m_list->getPageCount(), 0);
    EXPECT_EQ(m_list->GetItemCount(), 0);
    EXPECT_EQ(m_list->GetImageList(wxIMAGE_LIST_NORMAL)->GetImageCount(), 0);
}

TEST_F(CreditsPagesListTest, HoldsRealRowsAndPaintsWithoutToolkitAssertions) {
    using lumi_test::SListRows;
    // The icon view of the toolkit's generic list asserts on every paint when virtual.
    EXPECT_FALSE(m_list->IsVirtual());
    for (const wxColour& colour : {*wxRED, *wxGREEN, *wxBLUE})
        m_list->addPage(colourPage(colour));
    m_list->Select(0);
    // A fourth page is added while row 0 is selected. Row 0 is deselected afterwards, so that only
    // row 1, the green page, is selected for the removal.
    m_list->addPage(colourPage(*wxBLACK));
    EXPECT_EQ(m_list->GetFirstSelected(), 0);  // adding keeps the selection
    m_list->Select(0, false);
    m_list->Select(1);
    m_list->removeSelectedPage();
    // Red, blue and black are left of the four pages, and both the labels and the numbers beside
    // them run on without a gap.
    EXPECT_EQ(lumi_test::listRows(*m_list),
              (SListRows{{"Page 1", 0}, {"Page 2", 1}, {"Page 3", 2}}));

    // The count is taken just before painting, so that only assertions raised by the painting
    // itself can fail the comparison.
    const int assertions = lumi_test::failedAssertions();
    ASSERT_TRUE(lumi_test::paintOnScreen(*m_list));
    EXPECT_EQ(lumi_test::failedAssertions(), assertions);

    m_list->clearPages();
    EXPECT_EQ(m_list->GetItemCount(), 0);
}

TEST_F(CreditsPagesListTest, UpdatingRedrawsOnlyAPageOfTheList) {
    peru::P<graphics::CGraphicDocument> page = colourPage(*wxRED);
    m_list->addPage(page);
    int width = 0, height = 0;
    // A width of 128 at 16:9 gives 128 x 9 / 16 = 72, and centreOf relies on this size.
    m_list->GetImageList(wxIMAGE_LIST_NORMAL)->GetSize(0, width, height);
    EXPECT_EQ(wxSize(width, height), wxSize(128, 72));

    wxImage blue(16, 9);
    blue.SetRGB(wxRect(0, 0, 16, 9), 0, 0, 255);
    // Changes the picture inside the page without telling the list, so the thumbnail is out of
    // date until updatePage is called for this page.
    dynamic_cast<graphics::CGraphicImage&>(*page->getElement(0)).setBitmap(wxBitmap(blue));
    // This green page was never added. The thumbnail must stay red: it takes neither the
    // stranger's green nor, yet, the blue of its own page.
    m_list->updatePage(colourPage(*wxGREEN).get());
    EXPECT_EQ(thumbnailColour(0), *wxRED);
    m_list->updatePage(page.get());
    EXPECT_EQ(thumbnailColour(0), wxColour(0, 0, 255));
}

// A page's white text, made for the credits' black, reads on its thumbnail's light
// ground; the page keeps its colour.
TEST_F(CreditsPagesListTest, ThumbnailsShowWhiteTextsReadably) {
    // The buffer is built with white as the text's own colour, so a thumbnail drawn with the text
    // as it stands would have white letters.
    wxRichTextBuffer buffer;
    buffer.BeginTextColour(*wxWHITE);
    buffer.BeginFont(wxFont(40, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    buffer.AddParagraph("Credits");
    buffer.EndFont();
    buffer.EndTextColour();
    peru::P<graphics::CGraphicText> text;
    graphics::CGraphicText::create(text);
    text->setRichTextBuffer(&buffer);
    text->setSize(graphics::SPoint(90, 30));
    text->setTopLeft(graphics::SPoint(5, 10));
    peru::P<graphics::CGraphicDocument> page = graphics::CGraphicDocument::create();
    page->add(text.get());
    m_list->addPage(page);
    const wxImage thumbnail =
        m_list->GetImageList(wxIMAGE_LIST_NORMAL)->GetBitmap(0).ConvertToImage();
    // Counts the pixels whose three channels add up to less than 300 of the possible 765; each
    // true comparison adds 1. White letters on a light ground would give next to none.
    int dark = 0;
    for (int y = 0; y < thumbnail.GetHeight(); ++y)
        for (int x = 0; x < thumbnail.GetWidth(); ++x)
            dark +=
                thumbnail.GetRed(x, y) + thumbnail.GetGreen(x, y) + thumbnail.GetBlue(x, y) < 300;
    EXPECT_GT(dark, 20);
    // Asks for the style at a position inside the word, to see that drawing the thumbnail did not
    // recolour the page's own text.
    wxRichTextAttr kept;
    text->getRichTextBuffer()->GetStyle(1, kept);
    EXPECT_EQ(kept.GetTextColour(), *wxWHITE);
}

TEST(CreateRichTextBufferFactoryTest, NewBuffersTakeTheDefaultsAndCopiesStandAlone) {
    // This test has no GUI fixture, so it starts the application itself before anything else.
    ASSERT_TRUE(lumi_test::startTestApp());
    med_test::CAppTestFolders folders;
    auto app = peru::newObject<CMovieEditorApp>(folders.roots);
    wxRichTextAttr defaults;
    defaults.SetFontSize(23);
    defaults.SetTextColour(wxColour(1, 2, 3));
    app->setDefaultTextAttributes(defaults);
    auto factory = peru::newObject<CCreateRichTextBufferFactory>(app);

    // A null source asks for a new buffer. The caller owns what createBuffer returns, hence the
    // unique_ptr.
    std::unique_ptr<wxRichTextBuffer> fresh(factory->createBuffer(nullptr));
    EXPECT_EQ(fresh->GetBasicStyle().GetFontSize(), 23);
    EXPECT_EQ(fresh->GetBasicStyle().GetTextColour(), wxColour(1, 2, 3));
    wxRichTextAttr asked;
    factory->getDefaultAttributes(asked);
    EXPECT_EQ(asked.GetFontSize(), 23);

    wxRichTextBuffer source;
    source.AddParagraph("credits");
    std::unique_ptr<wxRichTextBuffer> copy(factory->createBuffer(&source));
    // The source grows only after the copy was made; a copy that shared its paragraphs would now
    // contain "more" too.
    source.AddParagraph("more");
    EXPECT_EQ(copy->GetText(), "credits");
}

}  // namespace
}  // namespace med
