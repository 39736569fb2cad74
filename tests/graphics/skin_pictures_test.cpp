// The skin manager's pictures over our own art folder: cache keys and
// sharing, refused names, shape icons, key labels and outlined captions.
#include <algorithm>
#include <cstdlib>
#include <set>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include "graphics/art_provider.h"
#include "graphics/document_fixture.h"
#include "graphics/element_types.h"
#include "graphics/free_forms.h"
#include "graphics/graphic_shape.h"
#include "graphics/pixels.h"
#include "graphics/skin_manager.h"
#include "peru/wxutil/wx_error.h"
#include "support/error_text.h"
#include "support/outside_tool.h"
#include "support/recording_log.h"

namespace graphics::test {
namespace {

const std::string kArtFolder = std::string(LUMI_TEST_DATA_DIR) + "/art";

class SkinPicturesTest : public CDocumentTest {
protected:
    // The folder is set before each test body because the tests ask for pictures by bare file
    // name, which the manager looks up there.
    void SetUp() override {
        skins = getSkinManager();
        skins->setArtFolder(kArtFolder);
    }
    peru::P<CSkinManager> skins;
};

TEST_F(SkinPicturesTest, TheArtFolderIsValidPng) {
    // The folder is quoted so that spaces in its path survive, while the pattern stays outside the
    // quotes so that the shell can expand it.
    const lumi_test::SToolResult result = lumi_test::runTool("pngcheck -q '" + kArtFolder + "'/*.png");
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

// The comparisons are between addresses: equal pointers mean one shared cache entry, different
// ones mean separate bitmaps, even where the pixels agree.
TEST_F(SkinPicturesTest, PicturesAreCachedByNameAndDisabledVariantsApart) {
    wxBitmap* fit = skins->getBitmap("16x16_Fit.png", true);
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(fit->GetWidth(), 16);
    EXPECT_EQ(skins->getBitmap("16x16_Fit.png", true), fit) << "one bitmap per name";
    wxBitmap* disabled = skins->getBitmap("16x16_Fit.png", false);
    ASSERT_NE(disabled, nullptr);
    EXPECT_NE(disabled, fit) << "the \"-\" key holds its own copy";
    EXPECT_EQ(pixel(*disabled, 8, 8), pixel(*fit, 8, 8)) << "of the same picture";
    // Element type pictures go through the same cache, so the base type answers the bitmap already
    // fetched by file name, and two types with one picture share one pointer.
    EXPECT_EQ(skins->getElementTypeBitmap(kTypeBase), fit);
    EXPECT_EQ(skins->getElementTypeBitmap(kTypeText), skins->getElementTypeBitmap(kTypeTextCircle));
}

TEST_F(SkinPicturesTest, EscapingNamesGiveNothingAndMissingOnesALoggedStandIn) {
    // The first name leads back to a picture that does exist, so null here means that the form of
    // the name was refused, not that the file was missing. Separators of both kinds, dot segments
    // and the empty name are covered.
    const char* refused[] = {"../art/16x16_Fit.png", "art/16x16_Fit.png", "./16x16_Fit.png",
                             "..",                   "",                  "\\16x16_Fit.png"};
    for (const char* name : refused)
        EXPECT_EQ(skins->getBitmap(name, true), nullptr) << name;
    // An absolute path is refused too, although it points at an existing picture inside the art
    // folder.
    const std::string absolute = kArtFolder + "/16x16_Fit.png";
    EXPECT_EQ(skins->getBitmap(absolute, true), nullptr);
    EXPECT_TRUE(isPlainArtName("16x16_Fit.png"));
    EXPECT_EQ(skins->getDirectionArrowBitmap(4), nullptr);
    EXPECT_EQ(skins->getDirectionArrowBitmap(0), skins->getBitmap("arrows_left.png", true));

    // Recording must begin before the lookup that logs, and it is stopped before `lines` is read
    // below.
    lumi_test::CRecordingLog log("graphics");
    const wxBitmap* standIn = skins->getBitmap("22x22_no_such_picture.png", true);
    log.stop();
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->GetSize(), wxSize(22, 22));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("22x22_no_such_picture.png\" is missing"), std::string::npos);
}

TEST_F(SkinPicturesTest, ShapeIconsAreRenderedOncePerTypeSizeAndForm) {
    wxBitmap* rounded = skins->getShapeIconBitmap(16, 16, CGraphicShape::RoundedRectangle, nullptr);
    ASSERT_NE(rounded, nullptr);
    EXPECT_EQ(rounded->GetWidth(), 16);
    // The icon for the shape element type is this same cached 16 x 16 rounded rectangle, not a
    // second rendering.
    EXPECT_EQ(skins->getElementTypeBitmap(kTypeShape), rounded);
    peru::P<CFreeForm> star = getFreeFormManager()->createByName("freeform.star");
    ASSERT_TRUE(star);
    wxBitmap* starIcon = skins->getShapeIconBitmap(16, 16, CGraphicShape::FreeForm, star.get());
    ASSERT_NE(starIcon, nullptr);
    // The form is part of the key: asking again with the same star returns the same icon, while
    // the null form in the next check must not be given the star's.
    EXPECT_EQ(skins->getShapeIconBitmap(16, 16, CGraphicShape::FreeForm, star.get()), starIcon);
    EXPECT_NE(skins->getShapeIconBitmap(16, 16, CGraphicShape::FreeForm, nullptr), starIcon);
    // The corners of the rounded rectangle stay transparent, its middle is
    // white and opaque.
    EXPECT_EQ(pixel(*rounded, 0, 0).Alpha(), 0);
    EXPECT_EQ(pixel(*rounded, 8, 8), wxColour(255, 255, 255, 255));
    // A width of zero gives null instead of an empty bitmap, so callers have to check the result.
    EXPECT_EQ(skins->getShapeIconBitmap(0, 16, 0, nullptr), nullptr);
}

/// The box around the pixels darker than `limit`.
wxRect darkBox(const wxImage& image, int limit) {
    // The box starts inside out so that the first dark pixel sets all four edges. If no pixel is
    // dark it stays so: an image 10 pixels wide gives a width of -1 - 10 + 1 = -10.
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) < limit) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    // Both edges are inclusive, hence the + 1: a single dark pixel at (3, 5) gives a box of 1 x 1.
    return wxRect(left, top, right - left + 1, bottom - top + 1);
}

TEST_F(SkinPicturesTest, KeyLabelsAreMadeAtConstructionWithTheTextAtTwoTwo) {
    wxBitmap* alt = skins->getBitmap("KEY_ALT", true);
    ASSERT_NE(alt, nullptr) << "made by the constructor, not loaded";
    ASSERT_NE(alt->GetMask(), nullptr);
    // The same label in black on white at (0, 0), the rounded frame apart.
    wxBitmap plain(alt->GetWidth(), alt->GetHeight(), 24);
    {
        // The inner block ends the DC before `plain` is converted, since a bitmap should be
        // released from its memory DC before it is read.
        wxMemoryDC dc(plain);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(*wxNORMAL_FONT);
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText("Alt", 0, 0);
    }
    // Only the black label counts: the rounded frame (within two pixels of
    // the edge) and the grey halo do not.
    wxImage label = alt->ConvertToImage();
    const int w = label.GetWidth(), h = label.GetHeight();
    for (const wxRect& edge : {wxRect(0, 0, w, 2), wxRect(0, h - 2, w, 2), wxRect(0, 0, 2, h),
                               wxRect(w - 2, 0, 2, h)})
        label.SetRGB(edge, 255, 255, 255);
    // A limit of 20 keeps nearly black pixels only. The same limit is used for both pictures so
    // that their boxes can be compared.
    const wxRect reference = darkBox(plain.ConvertToImage(), 20);
    const wxRect drawn = darkBox(label, 20);
    // The reference was drawn at (0, 0), so any blank space before the glyphs is in both boxes and
    // cancels out. If its ink starts at (1, 4), the label's has to start at (3, 6).
    EXPECT_EQ(drawn.GetTopLeft(), reference.GetTopLeft() + wxPoint(2, 2));
    // Antialiased edges over the grey halo may reach one pixel further.
    EXPECT_NEAR(drawn.width, reference.width, 1);
    EXPECT_NEAR(drawn.height, reference.height, 1);
}

// Adds to `values` without clearing it, so repeated calls gather the alpha values of several
// bitmaps and the returned count covers them all. A bitmap without an alpha channel counts as
// fully opaque.
int distinctAlpha(const wxBitmap& bitmap, std::set<int>& values) {
    const wxImage image = bitmap.ConvertToImage();
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            values.insert(image.HasAlpha() ? image.GetAlpha(x, y) : 255);
    return static_cast<int>(values.size());
}

TEST_F(SkinPicturesTest, CaptionsShrinkThenWrapWithHardEdges) {
    const wxFont font(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Arial");
    const wxString text = "Double click to edit!";
    wxSize oneLine;
    {
        wxBitmap scratch(10, 10);
        // A memory DC needs a bitmap selected before it can measure text; the size of the scratch
        // bitmap does not affect the result.
        wxMemoryDC dc(scratch);
        dc.SetFont(font);
        oneLine = dc.GetTextExtent(text);
    }
    const wxColour ink(50, 50, 50), outline(230, 230, 230);
    wxBitmap* wide = skins->getStyledTextBitmap(text, font, ink, outline, 1000);
    ASSERT_NE(wide, nullptr);
    // The bitmap is two pixels larger than the text each way: a text of 130 x 20 gives 132 x 22.
    EXPECT_EQ(wide->GetSize(), oneLine + wxSize(2, 2)) << "a caption that fits keeps its size";
    EXPECT_EQ(skins->getStyledTextBitmap(text, font, ink, outline, 1000), wide);

    // A little too narrow: a smaller font on one line.
    wxBitmap* shrunk = skins->getStyledTextBitmap(text, font, ink, outline, oneLine.x - 10);
    ASSERT_NE(shrunk, nullptr);
    EXPECT_LE(shrunk->GetWidth(), oneLine.x - 10);
    // The height shows how the caption was made to fit: a second line would make it taller than
    // the wide one, a smaller font makes it lower.
    EXPECT_LT(shrunk->GetHeight(), oneLine.y + 2);

    // Far too narrow even at 6 pt: one word per line.
    wxBitmap* wrapped = skins->getStyledTextBitmap(text, font, ink, outline, 30);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_GT(wrapped->GetHeight(), shrunk->GetHeight());
    EXPECT_LT(wrapped->GetWidth(), shrunk->GetWidth() / 2);

    std::set<int> alpha;
    for (wxBitmap* caption : {wide, shrunk, wrapped})
        distinctAlpha(*caption, alpha);
    // The set holds the values of all three captions together, so one half transparent pixel in
    // any of them would add a third value and fail the test.
    EXPECT_EQ(alpha, (std::set<int>{0, 255}));
}

TEST_F(SkinPicturesTest, StyledTextKnowsTwoStyles) {
    // Text and width are the same in both calls, so only the style number can make the results
    // differ.
    EXPECT_NE(skins->GetStyledText("Click me!", 1, 200), skins->GetStyledText("Click me!", 2, 200));
    EXPECT_EQ(lumi_test::errorTextOf<wxutil::CWXError>(
                  [&] { skins->GetStyledText("Click me!", 3, 200); }),
              peru::String(u"CSkinManager.GetStyledText: Unknown style"));
}

TEST_F(SkinPicturesTest, FrameColoursCursorsAndMarkers) {
    EXPECT_EQ(CSkinManager::getFrameColour(0), wxColour(191, 191, 191));
    EXPECT_EQ(CSkinManager::getFrameColour(1), wxColour(128, 128, 128));
    EXPECT_EQ(CSkinManager::getFrameColour(7), wxColour(0, 0, 0));
    // Addresses are compared, so a second request has to return the same cursor object, and the
    // unknown id 99 below has to return the standard cursor itself, not a copy.
    EXPECT_EQ(&skins->getCursor(wxCURSOR_HAND), &skins->getCursor(wxCURSOR_HAND));
    EXPECT_EQ(&skins->getCursor(99), wxSTANDARD_CURSOR);
    EXPECT_EQ(CSkinManager::formatImageMarker("KEY_ALT"), "img[KEY_ALT]");
    // wxColourData has 16 custom colours, so 15 is the last index and shows that the list is
    // filled to its end.
    EXPECT_EQ(skins->getColourData().GetCustomColour(15), *wxWHITE);
}

}  // namespace
}  // namespace graphics::test
