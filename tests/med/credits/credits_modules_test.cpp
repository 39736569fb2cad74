// Credit page templates under Xvfb (text elements hold fonts): the reader
// over a fixture catalogue (type filter, skipped modules, attribute
// defaults and places), the shipped catalogue counted by xmllint, and the
// list's thumbnails with their placeholders, built from clones, in real
// rows painted without toolkit assertions.
#include "med/credits/credits_wizard_edit_modules_list.h"

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/base64_resources.h"
#include "graphics/document_xml_text.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_text.h"
#include "med/credits/credits_thumbnail.h"
#include "med/credits/credits_wizard_edit_modules_list_parser.h"
#include "support/gui_app.h"
#include "support/list_rows.h"
#include "support/outside_tool.h"
#include "support/paint_on_screen.h"
#include "support/temp_folder.h"

namespace med {
namespace {

constexpr double kWide = 16.0 / 9.0;
constexpr double kNarrow = 4.0 / 3.0;

wxFileName fixtureCatalogue() {
    return wxFileName(LUMI_MED_DATA_DIR "/credits/creditsmodules.xml");
}

wxFileName shippedCatalogue() {
    return wxFileName(LUMI_PROGRAM_DATA_DIR "/skins/default/creditsmodules.xml");
}

// Type 0 selects the "ct_scrolling" modules and type 1 the "ct_fading" ones, as the comparison
// with xmllint's counts further down relies on. The aspect matters only to tests that look at
// places or sizes.
peru::P<CCreditsWizardEditModulesListParser> parse(const wxFileName& file, int type,
                                                   double aspect = kWide) {
    peru::P<CCreditsWizardEditModulesListParser> parser;
    CCreditsWizardEditModulesListParser::create(parser, file, type, aspect);
    return parser;
}

std::vector<std::string> namesOf(const CCreditsWizardEditModulesListParser& parser) {
    std::vector<std::string> names;
    for (int i = 0; i < parser.getModuleCount(); ++i)
        names.push_back(parser.getModuleName(i).utf8_string());
    return names;
}

// The element index counts all elements of the page, pictures included, so a text is not always at
// 0. Callers assert the result before using it.
peru::P<graphics::CGraphicText> textAt(const CCreditsWizardEditModulesListParser& parser,
                                       int module, int element) {
    return graphics::toGraphicText(
        parser.getModuleDocument(module)->getElement(element).get());
}

/// The document's XML without the elements' object numbers.
std::string documentText(graphics::CGraphicDocument& document) {
    // The writer needs a store beside the document. It is dropped on return, so two documents are
    // compared by their text alone.
    auto store = peru::newObject<graphics::CBase64Resources>();
    // Object numbers may differ between two readings of the same catalogue. Taking out the whole
    // attribute with its leading space lets otherwise equal documents compare equal.
    return std::regex_replace(graphics::writeGraphicDocumentText(document, "document", *store),
                              std::regex(" unique=\"[0-9]+\""), "");
}

class CreditsModulesTest : public lumi_test::CGuiTest {};

TEST_F(CreditsModulesTest, EachTypeListsItsOwnCompleteModulesInOrder) {
    EXPECT_EQ(namesOf(*parse(fixtureCatalogue(), 0)),
              (std::vector<std::string>{"Scroll one", "Scroll two"}));
    // Left out: a module without "text", one without "textid", one whose
    // type differs in case, and one whose place is no number.
    EXPECT_EQ(namesOf(*parse(fixtureCatalogue(), 1)),
              (std::vector<std::string>{"Fade one", "Fade two"}));
}

TEST_F(CreditsModulesTest, TextAttributesFollowTheirWordsExactly) {
    // The rows below are filled in member order, so a new member must go into each row at the same
    // position.
    struct SCase {
        int type, module;
        const char* text;
        wxTextAttrAlignment alignment;
        wxFontWeight weight;
        wxFontStyle style;
        int points;
        wxColour colour;
    };
    const SCase cases[] = {
        {0, 0, "Title", wxTEXT_ALIGNMENT_CENTRE, wxFONTWEIGHT_BOLD, wxFONTSTYLE_ITALIC, 18,
         wxColour(255, 0, 0)},
        // "justify" and "Bold" are no words of the catalogue; no key is "Edit me".
        {1, 0, "Edit me", wxTEXT_ALIGNMENT_LEFT, wxFONTWEIGHT_NORMAL, wxFONTSTYLE_NORMAL, 20,
         *wxBLACK},
        // A size that is no number is the smallest font; a broken colour black.
        {1, 1, "Right", wxTEXT_ALIGNMENT_RIGHT, wxFONTWEIGHT_NORMAL, wxFONTSTYLE_NORMAL, 1,
         *wxBLACK},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        peru::P<CCreditsWizardEditModulesListParser> parser = parse(fixtureCatalogue(), c.type);
        // The second fading module has its picture at element 0 and its text at element 1; the
        // other rows have their text first.
        const int element = c.type == 1 && c.module == 1 ? 1 : 0;
        peru::P<graphics::CGraphicText> text = textAt(*parser, c.module, element);
        // The text is dereferenced next, so a wrong element index must end the test here instead
        // of crashing it.
        ASSERT_TRUE(text) << i;
        wxRichTextBuffer* buffer = text->getRichTextBuffer();
        ASSERT_NE(buffer, nullptr) << i;
        EXPECT_EQ(buffer->GetText().Strip(wxString::both).utf8_string(), c.text) << i;
        wxRichTextAttr attributes;
        // GetStyle gives the combined style, so the alignment of the paragraph and the font of the
        // characters arrive in one object. Only position 0 is read; a change of style later in the
        // text would go unnoticed.
        ASSERT_TRUE(buffer->GetStyle(0, attributes)) << i;
        EXPECT_EQ(attributes.GetAlignment(), c.alignment) << i;
        EXPECT_EQ(attributes.GetFontWeight(), c.weight) << i;
        EXPECT_EQ(attributes.GetFontStyle(), c.style) << i;
        EXPECT_EQ(attributes.GetFontSize(), c.points) << i;
        EXPECT_EQ(attributes.GetTextColour(), c.colour) << i;
    }
}

TEST_F(CreditsModulesTest, PlacesAreFractionsOfThePage) {
    struct SCase {
        double aspect;
        int type, module, element;
        graphics::SPoint topLeft, size;
    };
    // Heights scale with the aspect, widths do not. A top at half the page and a height of a
    // quarter give 0.5 * 75 = 37.5 and 0.25 * 75 = 18.75 at 4:3, but 28.125 and 14.0625 at 16:9,
    // while x stays 10 and the width 80.
    const SCase cases[] = {
        {kNarrow, 0, 0, 0, {10, 37.5}, {80, 18.75}},
        {kWide, 0, 0, 0, {10, 28.125}, {80, 14.0625}},
        // An element without "bounds" covers one unit at the corner.
        {kWide, 1, 0, 1, {0, 0}, {1, 1}},
        {kNarrow, 1, 1, 0, {50, 37.5}, {50, 37.5}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        peru::P<CCreditsWizardEditModulesListParser> parser =
            parse(fixtureCatalogue(), c.type, c.aspect);
        peru::P<graphics::CGraphicElement> element =
            parser->getModuleDocument(c.module)->getElement(c.element);
        // The page height comes from dividing by ratios such as 4/3 that have no exact binary
        // form, so the places are compared with a tiny tolerance.
        EXPECT_NEAR(element->getTopLeft().x, c.topLeft.x, 1e-9) << i;
        EXPECT_NEAR(element->getTopLeft().y, c.topLeft.y, 1e-9) << i;
        EXPECT_NEAR(element->getSize().x, c.size.x, 1e-9) << i;
        EXPECT_NEAR(element->getSize().y, c.size.y, 1e-9) << i;
    }
    // "image" makes an empty picture element; other children are skipped.
    peru::P<CCreditsWizardEditModulesListParser> fading = parse(fixtureCatalogue(), 1);
    EXPECT_EQ(fading->getModuleDocument(0)->getCount(), 2);
    // The pointer is used in later statements, after the temporaries of this one are gone, so the
    // parser is kept in a named variable until the end of the test.
    auto* image = dynamic_cast<graphics::CGraphicImage*>(
        fading->getModuleDocument(0)->getElement(1).get());
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->isEmpty());
}

TEST_F(CreditsModulesTest, MissingOrBrokenCataloguesGiveNoModules) {
    lumi_test::CTempFolder folder;
    // The file breaks off inside a tag of the type asked for below, so a reader that salvaged the
    // readable part could wrongly report one module. The temporary stream closes at the end of the
    // statement, which puts the text on disk before the parser opens it.
    std::ofstream(folder.path("cut.xml")) << "<a><creditsmodules><module type=\"ct_fading\"";
    std::ofstream(folder.path("none.xml")) << "<a><other/></a>";
    // "missing.xml" is not written above, so it stands for a catalogue that does not exist.
    for (const std::string name : {"missing.xml", "cut.xml", "none.xml"})
        EXPECT_EQ(parse(wxFileName(folder.path(name)), 1)->getModuleCount(), 0) << name;
}

TEST_F(CreditsModulesTest, TheShippedCatalogueLoadsEveryModule) {
    for (const char* type : {"ct_scrolling", "ct_fading"}) {
        // The XPath counts modules by type alone, whatever their completeness. Equal counts
        // therefore mean that the parser left out none of the shipped modules as incomplete.
        const lumi_test::SToolResult counted = lumi_test::runTool(
            std::string("xmllint --xpath \"count(/*/creditsmodules/module[@type='") + type +
            "'])\" " + shippedCatalogue().GetFullPath().utf8_string());
        // If the tool prints no number, stoi throws and the test fails, rather than going on with
        // a made-up count.
        const int expected = std::stoi(counted.output);
        // Without this check, a wrong path or type name could give 0 on both sides and pass.
        EXPECT_GT(expected, 0) << type;
        // The comparison yields false or true, which becomes type 0 or 1. Wrapping one side in
        // std::string compares the characters and not the pointers.
        EXPECT_EQ(parse(shippedCatalogue(), type == std::string("ct_fading"))->getModuleCount(),
                  expected)
            << type;
    }
}

class CreditsModulesListTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        // Image handlers are global to the process, so an earlier test may have registered them
        // already.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxInitAllImageHandlers();
        m_frame = new wxFrame(nullptr, wxID_ANY, "modules");
    }
    // Destroying the frame also deletes its child windows, so a list that a test leaves behind,
    // for instance after a failed ASSERT, goes with it.
    void TearDown() override { m_frame->Destroy(); }
    wxFrame* m_frame = nullptr;
};

TEST_F(CreditsModulesListTest, ThumbnailsTakeTheAspectAndShowPicturePlaceholders) {
    for (double aspect : {kWide, kNarrow}) {
        auto* list = new CCreditsWizardEditModulesList(m_frame, wxID_ANY, 1,
                                                       fixtureCatalogue(), aspect);
        wxImageList* thumbnails = list->GetImageList(wxIMAGE_LIST_NORMAL);
        ASSERT_EQ(thumbnails->GetImageCount(), 2);
        int width = 0, height = 0;
        thumbnails->GetSize(0, width, height);
        EXPECT_EQ(width, 128);
        // The width is fixed at 128 pixels and the height follows the aspect: 128 * 9 / 16 = 72
        // and 128 * 3 / 4 = 96.
        EXPECT_EQ(height, aspect == kWide ? 72 : 96);
        EXPECT_EQ(list->GetItemCount(), 2);
        EXPECT_EQ(list->OnGetItemText(1, 0), "Fade two");
        EXPECT_EQ(list->OnGetItemImage(1), 1);
        // "Fade two" has its picture in the lower right quarter of the page;
        // the thumbnail shows the placeholder's grey there.
        const wxImage thumbnail = thumbnails->GetBitmap(1).ConvertToImage();
        // The middle of the lower right quarter: (96, 54) in a thumbnail 72 high and (96, 72) in
        // one 96 high, well away from the picture's edges.
        const int x = 96, y = height * 3 / 4;
        EXPECT_NEAR(thumbnail.GetRed(x, y), 190, 6) << aspect;
        EXPECT_NEAR(thumbnail.GetBlue(x, y), 190, 6) << aspect;
        // Without a picture the gradient shows through.
        const wxImage plain = thumbnails->GetBitmap(0).ConvertToImage();
        // The placeholder passes at up to 196 and the gradient only above 200, so no pixel value
        // can satisfy both checks. The picture of "Fade one" covers just one unit at the top left
        // corner, far from this point.
        EXPECT_GT(plain.GetRed(x, y), 200) << aspect;
        list->Destroy();
    }
}

TEST_F(CreditsModulesListTest, HoldsRealRowsAndPaintsWithoutToolkitAssertions) {
    auto* list = new CCreditsWizardEditModulesList(m_frame, wxID_ANY, 1, fixtureCatalogue(),
                                                   kWide);
    // The icon view of the toolkit's generic list asserts on every paint when virtual.
    EXPECT_FALSE(list->IsVirtual());
    // Each pair is a row's name and its image index, which must equal the row number because the
    // thumbnails are in module order.
    EXPECT_EQ(lumi_test::listRows(*list),
              (lumi_test::SListRows{{"Fade one", 0}, {"Fade two", 1}}));
    // The counter may already hold failures from before, so only its change during the painting
    // counts.
    const int assertions = lumi_test::failedAssertions();
    // If nothing were painted, the unchanged counter would prove nothing, so the test stops here.
    ASSERT_TRUE(lumi_test::paintOnScreen(*list));
    EXPECT_EQ(lumi_test::failedAssertions(), assertions);
}

TEST_F(CreditsModulesListTest, TheCataloguesDocumentsStayAsRead) {
    peru::P<CCreditsWizardEditModulesListParser> fresh = parse(fixtureCatalogue(), 1);
    auto* list = new CCreditsWizardEditModulesList(m_frame, wxID_ANY, 1, fixtureCatalogue(),
                                                   kWide);
    // The loop uses one index for both parsers, so their counts must match before it starts.
    ASSERT_EQ(list->getParser().getModuleCount(), fresh->getModuleCount());
    for (int i = 0; i < fresh->getModuleCount(); ++i)
        EXPECT_EQ(documentText(*list->getModuleDocument(i)),
                  documentText(*fresh->getModuleDocument(i)))
            << i;
    list->Destroy();
}

// A thumbnail lays the texts out as the page editor and the production do:
// every text of the shipped templates fits its box there, so no name is cut
// or wrapped inside a word.
TEST_F(CreditsModulesListTest, ShippedTemplateTextsFitTheirBoxesInTheThumbnails) {
    for (int type : {0, 1}) {
        for (double aspect : {kWide, kNarrow}) {
            peru::P<CCreditsWizardEditModulesListParser> parser =
                parse(shippedCatalogue(), type, aspect);
            for (int row = 0; row < parser->getModuleCount(); ++row) {
                // The clone is drawn and then asked about overflow, so the layout checked is the
                // one left by making the thumbnail, and the parser's own page is not handed over.
                peru::P<graphics::CGraphicDocument> page =
                    parser->getModuleDocument(row)->clone();
                ASSERT_TRUE(makeCreditsThumbnail(*page, aspect, 1).IsOk());
                for (int i = 0; i < page->getCount(); ++i) {
                    peru::P<graphics::CGraphicElement> element = page->getElement(i);
                    if (auto* text = dynamic_cast<graphics::CGraphicText*>(element.get())) {
                        EXPECT_FALSE(text->isOverflow())
                            << parser->getModuleName(row) << ", text " << i << ", aspect "
                            << aspect;
                    }
                }
            }
        }
    }
}

// Each row is as wide as its name and just high enough for its thumbnail
// with the name right under it, in both aspects.
TEST_F(CreditsModulesListTest, RowsHoldTheirWholeNameRightUnderTheThumbnail) {
    for (double aspect : {kWide, kNarrow}) {
        auto* list =
            new CCreditsWizardEditModulesList(m_frame, wxID_ANY, 0, shippedCatalogue(), aspect);
        // The icon view arranges its rows by the width of the window, so the size is set before
        // any rectangle is read.
        list->SetSize(244, 700);
        ASSERT_GT(list->GetItemCount(), 1);
        const int thumbnail = aspect == kWide ? 72 : 96;
        for (int row = 0; row < list->GetItemCount(); ++row) {
            wxRect bounds;
            ASSERT_TRUE(list->GetItemRect(row, bounds));
            const wxSize name = list->GetTextExtent(list->GetItemText(row));
            EXPECT_GE(bounds.width, name.x) << list->GetItemText(row);
            // The slack of 24 pixels covers gaps and margins. With a name 16 pixels high, a 16:9
            // row may take up to 72 + 16 + 24 = 112 pixels.
            EXPECT_LE(bounds.height, thumbnail + name.y + 24) << list->GetItemText(row);
        }
        list->Destroy();
    }
}

TEST_F(CreditsModulesListTest, ThePlaceholderIsGreyInADottedFrame) {
    const wxImage placeholder = makeCreditsPicturePlaceholder().ConvertToImage();
    // The pixel reads below go up to x = 99, so the width is asserted first.
    ASSERT_EQ(placeholder.GetWidth(), 100);
    EXPECT_EQ(placeholder.GetRed(50, 50), 190);
    int black = 0;
    // Each black pixel of the top row adds 1. A solid line would give 100 and a missing frame 0,
    // so a count between 11 and 89 shows a broken line without fixing its exact pattern.
    for (int x = 0; x < 100; ++x)
        black += placeholder.GetRed(x, 0) == 0;
    EXPECT_GT(black, 10);
    EXPECT_LT(black, 90);
}

}  // namespace
}  // namespace med
