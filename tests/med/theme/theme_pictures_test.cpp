// Themes with pictures and their thumbnails: the archive's picture entries
// (zipinfo, pngcheck), the two load depths, the fitted rectangles and the
// six thumbnails of each format, drawn without touching the theme's own
// documents.
#include "med/theme/thumbnail_creator.h"

#include <algorithm>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "graphics/base64_resources.h"
#include "graphics/document_xml_text.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_text.h"
#include "graphics/simple_figures.h"
#include "med/theme/theme.h"
#include "med/theme/theme_names.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace med::theme {
namespace {

// Builds themes from one small decoration, draws their thumbnails and follows them through saving,
// loading and locking. Format 0 is 4:3 and format 1 is 16:9. Both get the same three elements in
// the same order and places, and the sampled pixels, the title lookup and the expected counts
// depend on that. The archive tests start from a saved theme, inspect or edit it with outside
// tools and read it back, first the settings alone and, in one test, the documents through lock.
class ThemePicturesTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        lumi_test::CGuiTest::SetUpTestSuite();
        wxInitAllImageHandlers();
    }

    /// A title, a tagged logo picture and a plain rectangle on the
    /// format's area.
    static peru::P<graphics::CGraphicDocument> decoration(const graphics::SRect& area) {
        peru::P<graphics::CGraphicDocument> document = graphics::CGraphicDocument::create();
        // Only the content box follows the format. The elements have fixed places that end at
        // column 140 and row 70, so they fit a page of 160 by 90 as well as one of 160 by 120.
        document->setContentBox(area);
        auto title = peru::newObject<graphics::CGraphicText>();
        // The raw placeholder is kept here so that a later look at the theme's own document shows
        // whether drawing or saving replaced it.
        title->setPlainText("$$INSERTTITLE$$", false);
        title->setSize(graphics::SPoint(100, 20));
        title->setTopLeft(graphics::SPoint(30, 10));
        title->addTag(categoryKey(kCategorySubtitle));
        document->add(title.get());
        wxImage logo(16, 16);
        logo.SetRGB(wxRect(0, 0, 16, 16), 0, 120, 255);
        // The box runs from 4 to 34 both ways, so its middle is (19, 19), the point the rendering
        // test samples for the logo.
        auto picture =
            peru::newObject<graphics::CGraphicImage>(graphics::SRect(4, 4, 30, 30), wxBitmap(logo));
        picture->addTag(categoryKey(kCategoryLogo));
        document->add(picture.get());
        // Left without a tag on purpose of the checks: it must show in slot 0 and be absent from
        // the logo slot. Its middle is (100 + 20, 50 + 10) = (120, 60), which is sampled too.
        auto frame = peru::newObject<graphics::CGraphicRectangle>(graphics::SRect(100, 50, 40, 20),
                                                                  wxPen(*wxRED), wxBrush(*wxRED));
        document->add(frame.get());
        return document;
    }

    // Turns a document into text so that two states can be compared as strings. The resource store
    // is new for each call, so nothing left from an earlier call can alter the result.
    static std::string documentText(graphics::CGraphicContainer& document) {
        peru::P<graphics::CBase64Resources> store = peru::newObject<graphics::CBase64Resources>();
        return graphics::writeGraphicDocumentText(document, "document", *store);
    }

    /// The plain text of the document's first element, a text.
    static wxString titleOf(graphics::CGraphicContainer& document) {
        // The title is element 0 only because decoration adds it first. If another kind of element
        // is there, the marker text is returned and the comparison fails readably instead of using
        // a null pointer.
        auto* text = dynamic_cast<graphics::CGraphicText*>(document.getElement(0).get());
        return text ? text->getPlainText().Trim() : wxString("(no text)");
    }

    /// A theme with both formats decorated and thumbnailed.
    peru::P<CTheme> thumbnailedTheme() {
        // The documents have to be set before render, which draws the thumbnails from them.
        peru::P<CTheme> theme = peru::newObject<CTheme>();
        for (int index = 0; index < 2; ++index) {
            peru::P<CThemeFormat> format = theme->getFormatAt(index);
            format->setDocument(decoration(format->getRect()));
        }
        wxImage ground(160, 120);
        ground.SetRGB(wxRect(0, 0, 160, 120), 60, 60, 60);
        auto creator = peru::newObject<CThumbnailCreator>(wxRect(0, 0, 160, 120), wxBitmap(ground));
        creator->render(*theme);
        return theme;
    }

    lumi_test::CTempFolder m_folder;
};

TEST_F(ThemePicturesTest, PicturesAreFittedIntoTheArea) {
    // Only the area of 160 by 120 matters here; nothing is drawn, so the bitmap's pixels are left
    // unset.
    auto creator = peru::newObject<CThumbnailCreator>(wxRect(0, 0, 160, 120), wxBitmap(160, 120));
    struct Case {
        double aspect;
        // The largest rectangle of that aspect, centred in the area. 16:9 takes the full width:
        // 160 / (16 / 9) = 90 high, with (120 - 90) / 2 = 15 above. 9:16 takes the full height:
        // 120 * 9 / 16 = 67.5, expected as 68, with (160 - 68) / 2 = 46 to the left.
        wxRect expected;
    } rects[] = {
        {16.0 / 9.0, wxRect(0, 15, 160, 90)},
        {4.0 / 3.0, wxRect(0, 0, 160, 120)},
        {9.0 / 16.0, wxRect(46, 0, 68, 120)},
        {1.0, wxRect(20, 0, 120, 120)},
    };
    for (size_t i = 0; i < std::size(rects); ++i)
        EXPECT_EQ(creator->pictureRect(rects[i].aspect), rects[i].expected) << i;

    struct Fit {
        // The smaller of the two ratios sets the scale. For 100 by 200 they are 1.6 and 0.6, which
        // gives 60 by 120. A small image is enlarged: 40 by 30 grows fourfold. For 30 by 1000 the
        // scale is 0.12 and the width 3.6, expected as 4.
        wxSize image, area, expected;
    } fits[] = {
        {{320, 180}, {160, 120}, {160, 90}},
        {{100, 200}, {160, 120}, {60, 120}},
        {{40, 30}, {160, 120}, {160, 120}},
        {{30, 1000}, {160, 120}, {4, 120}},
    };
    for (size_t i = 0; i < std::size(fits); ++i) {
        wxImage image(fits[i].image);
        fitImageInto(image, fits[i].area);
        EXPECT_EQ(image.GetSize(), fits[i].expected) << i;
    }
}

TEST_F(ThemePicturesTest, RenderFillsSixThumbnailsPerFormatFromCopies) {
    peru::P<CTheme> theme = peru::newObject<CTheme>();
    std::string before[2];
    for (int index = 0; index < 2; ++index) {
        peru::P<CThemeFormat> format = theme->getFormatAt(index);
        format->setDocument(decoration(format->getRect()));
        // Taken after the document is set and before render, so any written trace that drawing
        // leaves in the theme's own document shows up as a difference.
        before[index] = documentText(*format->getDocument());
    }
    wxImage ground(160, 120);
    ground.SetRGB(wxRect(0, 0, 160, 120), 60, 60, 60);
    auto creator = peru::newObject<CThumbnailCreator>(wxRect(0, 0, 160, 120), wxBitmap(ground));
    creator->render(*theme);

    for (int index = 0; index < 2; ++index) {
        peru::P<CThemeFormat> format = theme->getFormatAt(index);
        EXPECT_EQ(documentText(*format->getDocument()), before[index]) << index;
        EXPECT_EQ(titleOf(*format->getDocument()), "$$INSERTTITLE$$") << index;
        for (int slot = 0; slot < kThumbnailCount; ++slot) {
            ASSERT_TRUE(format->getThumbnail(slot)) << index << slot;
            ASSERT_TRUE(format->getTransparentThumbnail(slot)) << index << slot;
            const wxImage plain = format->getThumbnail(slot)->ConvertToImage();
            const wxImage clear = format->getTransparentThumbnail(slot)->ConvertToImage();
            EXPECT_EQ(plain.GetSize(), wxSize(160, 120));
            EXPECT_EQ(clear.GetSize(), wxSize(160, 120));
            ASSERT_TRUE(plain.HasAlpha() && clear.HasAlpha());
            // The plain thumbnail lies on the ground picture, so it is opaque even where the page
            // does not reach.
            EXPECT_EQ(plain.GetAlpha(0, 0), 255);
            // The top corner lies outside the 16:9 picture, and near the
            // bottom-left no element draws in either format.
            EXPECT_EQ(clear.GetAlpha(0, 0), index == 1 ? 0 : clear.GetAlpha(0, 0));
            // Column 3 is left of the logo, which starts at 4. In 16:9 the page starts at row 15,
            // so row 100 is page row 85, below the frame's end at 70 but still on the page. In 4:3
            // row 115 is likewise below everything.
            EXPECT_EQ(clear.GetAlpha(3, index == 1 ? 100 : 115), 0) << index << slot;
            // In 16:9 row 5 is above the picture, which starts at row 15, so the ground's grey of
            // 60 must show there.
            EXPECT_EQ(plain.GetRed(0, 5), index == 1 ? 60 : plain.GetRed(0, 5));
        }
        // The logo picture (blue) shows in slots 0 and 1, not in 2; the red
        // frame only in slot 0.
        const wxImage whole = format->getTransparentThumbnail(0)->ConvertToImage();
        const wxImage logos = format->getTransparentThumbnail(1)->ConvertToImage();
        const wxImage subtitles = format->getTransparentThumbnail(2)->ConvertToImage();
        // Maps page points to thumbnail pixels. Both pictures are 160 wide, so the scale is 1 and
        // only the offset differs: the logo's middle (19, 19) stays there in 4:3 and moves to (19,
        // 34) in 16:9.
        const wxRect rect = creator->pictureRect(index == 0 ? 4.0 / 3.0 : 16.0 / 9.0);
        const double scale = rect.GetWidth() / 160.0;
        const int logoX = rect.GetX() + int(19 * scale), logoY = rect.GetY() + int(19 * scale);
        EXPECT_GT(whole.GetAlpha(logoX, logoY), 200) << index;
        EXPECT_GT(logos.GetAlpha(logoX, logoY), 200) << index;
        EXPECT_GT(logos.GetBlue(logoX, logoY), 200) << index;
        EXPECT_EQ(subtitles.GetAlpha(logoX, logoY), 0) << index;
        const int frameX = rect.GetX() + int(120 * scale), frameY = rect.GetY() + int(60 * scale);
        EXPECT_GT(whole.GetAlpha(frameX, frameY), 200) << index;
        EXPECT_EQ(logos.GetAlpha(frameX, frameY), 0) << index;
    }
}

TEST_F(ThemePicturesTest, ArchivePicturesComeBeforeTheDescription) {
    peru::P<CTheme> theme = thumbnailedTheme();
    // Differs from the category 0 of a new theme, so reading 1 back proves that it came from the
    // archive.
    theme->setCategory(1);
    const std::string archive = m_folder.path("pictures.medtheme");
    theme->save(wxFileName(archive));
    EXPECT_EQ(lumi_test::run("unzip -tq '" + archive + "' > /dev/null"), 0);
    EXPECT_EQ(lumi_test::run("unzip -p '" + archive + "' theme.xml | xmllint --noout -"), 0);
    const std::string entries = lumi_test::runTool("zipinfo -1 '" + archive + "'").output;
    const size_t description = entries.find("theme.xml");
    ASSERT_NE(description, std::string::npos) << entries;
    // The search finds the first theme.xml, so the rest of the listing equals this one line only
    // if the entry is last and occurs once.
    EXPECT_EQ(entries.substr(description), "theme.xml\n") << entries;
    // Six thumbnails per format at least, and the logo picture.
    EXPECT_GE(std::count(entries.begin(), entries.end(), '\n'), 13) << entries;
    const std::string out = m_folder.path("x");
    // The quoted pattern is matched by unzip against the archive's entries; the unquoted one is
    // expanded by the shell to the files just unpacked.
    EXPECT_EQ(lumi_test::run("mkdir '" + out + "' && cd '" + out + "' && unzip -q '" + archive +
                             "' 'image*.png' && pngcheck -q image*.png"),
              0);

    // Settings only: tags and thumbnails, no documents.
    peru::P<CTheme> listed = peru::newObject<CTheme>();
    listed->loadSettingsFrom(wxFileName(archive));
    EXPECT_EQ(listed->getCategory(), 1);
    for (int index = 0; index < 2; ++index) {
        peru::P<CThemeFormat> format = listed->getFormatAt(index);
        EXPECT_FALSE(format->hasDocument());
        // One tag each from the title and the logo. They are known while no document is loaded.
        EXPECT_EQ(format->getTags().size(), 2u) << index;
        for (int slot = 0; slot < kThumbnailCount; ++slot) {
            ASSERT_TRUE(format->getTransparentThumbnail(slot)) << index << slot;
            EXPECT_EQ(format->getThumbnail(slot)->GetSize(), wxSize(160, 120));
        }
    }
    // Full: the documents with their elements, placeholders kept.
    listed->lock();
    for (int index = 0; index < 2; ++index) {
        peru::P<graphics::CGraphicDocument> document = listed->getFormatAt(index)->getDocument();
        EXPECT_EQ(document->getCount(), 3) << index;
        EXPECT_EQ(titleOf(*document), "$$INSERTTITLE$$") << index;
    }
    listed->unlock();
    // After the unlock the format still hands out a document, but an empty one, not null.
    EXPECT_EQ(listed->getFormatAt(0)->getDocument()->getCount(), 0);
}

TEST_F(ThemePicturesTest, ThumbnailsOfUnknownSlotsAreSkipped) {
    peru::P<CTheme> theme = thumbnailedTheme();
    const std::string archive = m_folder.path("slots.medtheme");
    theme->save(wxFileName(archive));
    // Slot 1 renamed to 5 and slot 2 without an index, in the 4:3 format.
    const std::string work = m_folder.path("w");
    // The script edits only the first thumbnail list it finds, which is that of the 4:3 format.
    // The archive is removed before zipping because zip would otherwise update the old one.
    // Zipping from inside the folder keeps folder names out of the entries.
    ASSERT_EQ(lumi_test::run(
                  "mkdir '" + work + "' && cd '" + work + "' && unzip -q '" + archive +
                  "' && python3 -c \"import re;t=open('theme.xml').read();"
                  "i=t.index('<thumbnails>');j=t.index('</thumbnails>');s=t[i:j];"
                  "s=s.replace('index=\\\"1\\\"','index=\\\"5\\\"').replace('index=\\\"2\\\"','');"
                  "open('theme.xml','w').write(t[:i]+s+t[j:])\" && rm '" +
                  archive + "' && zip -q '" + archive + "' *"),
              0);
    peru::P<CTheme> listed = peru::newObject<CTheme>();
    listed->loadSettingsFrom(wxFileName(archive));
    // The altered entries do not make the load fail: slot 0 is still filled, while slots 1 and 2
    // have lost theirs.
    EXPECT_TRUE(listed->getFormatAt(0)->getThumbnail(0));
    EXPECT_FALSE(listed->getFormatAt(0)->getThumbnail(1));
    EXPECT_FALSE(listed->getFormatAt(0)->getThumbnail(2));
    // The 16:9 list was not edited, so its slot 2 still loads.
    EXPECT_TRUE(listed->getFormatAt(1)->getThumbnail(2));
}

}  // namespace
}  // namespace med::theme
