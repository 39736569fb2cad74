// The editor themes in the program's data folder, read as the editor reads them: the
// program theme manager lists them all, each with both formats, its tags and six
// thumbnails per format; its documents fill the format's page, carry a logo and a
// titled subtitle, and the shipped thumbnails show the pages where the editor's own
// thumbnail drawing puts them.
#include <cstdlib>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "graphics/graphic_text.h"
#include "med/main_window/theme_manager.h"
#include "med/theme/theme.h"
#include "med/theme/theme_format.h"
#include "med/theme/theme_names.h"
#include "med/theme/thumbnail_creator.h"
#include "support/gui_app.h"

namespace med::theme {
namespace {

const char* const kThemesFolder = LUMI_PROGRAM_DATA_DIR "/themes";
const char* const kTile = LUMI_PROGRAM_DATA_DIR "/skins/default/theme_thumb_background.png";
/// The library's main categories a shipped theme may have: Romance to Outdoor.
constexpr int kFirstMainCategory = 2;
constexpr int kLastMainCategory = 9;
/// Pixels by which the drawn parts of a shipped thumbnail may lie apart from the editor's.
constexpr int kInkSlack = 4;

class ShippedThemesTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        lumi_test::CGuiTest::SetUpTestSuite();
        wxInitAllImageHandlers();
    }

    /// The program's themes as the editor's manager finds them; what it skipped is logged.
    static std::vector<peru::P<CTheme>> programThemes(std::vector<wxString>& skipped) {
        auto manager = peru::newObject<CThemeManager>(wxFileName::DirName(kThemesFolder));
        manager->refresh([&skipped](const wxString& line) { skipped.push_back(line); });
        return manager->getThemes();
    }

    /// The box of a transparent picture's pixels that are more opaque than not.
    static wxRect inkBox(const wxImage& picture) {
        wxRect box;
        for (int y = 0; y < picture.GetHeight(); ++y)
            for (int x = 0; x < picture.GetWidth(); ++x)
                if (picture.GetAlpha(x, y) > 128)
                    box = box.IsEmpty() ? wxRect(x, y, 1, 1) : box.Union(wxRect(x, y, 1, 1));
        return box;
    }
};

TEST_F(ShippedThemesTest, EveryMainCategoryHasTwoThemesWithBothFormatsAndThumbnails) {
    std::vector<wxString> skipped;
    const std::vector<peru::P<CTheme>> themes = programThemes(skipped);
    EXPECT_TRUE(skipped.empty()) << skipped.front();
    ASSERT_FALSE(themes.empty()) << kThemesFolder;

    const wxImage tile(kTile);
    ASSERT_TRUE(tile.IsOk());
    std::map<int, int> perCategory;
    for (const peru::P<CTheme>& theme : themes) {
        const std::string name = theme->getName().utf8_string();
        ++perCategory[theme->getCategory()];
        EXPECT_EQ(theme->getDisplayName(), theme->getName()) << name;
        ASSERT_EQ(theme->getFormatCount(), 2) << name;
        for (int index = 0; index < 2; ++index) {
            peru::P<CThemeFormat> format = theme->getFormatAt(index);
            EXPECT_TRUE(format->isRead()) << name << index;
            // The logo and subtitle lists keep a theme by the tags of its 4:3 format.
            wxArrayString tags;
            for (const wxString& tag : format->getTags())
                tags.Add(tag);
            EXPECT_TRUE(containsIgnoringCase(tags, categoryKey(kCategoryLogo))) << name << index;
            EXPECT_TRUE(containsIgnoringCase(tags, categoryKey(kCategorySubtitle)))
                << name << index;
            for (int slot = 0; slot < kThumbnailCount; ++slot) {
                ASSERT_TRUE(format->getThumbnail(slot)) << name << index << slot;
                ASSERT_TRUE(format->getTransparentThumbnail(slot)) << name << index << slot;
                EXPECT_EQ(format->getThumbnail(slot)->GetSize(), tile.GetSize()) << name;
                EXPECT_EQ(format->getTransparentThumbnail(slot)->GetSize(), tile.GetSize()) << name;
                // A transparent thumbnail with nothing drawn would show an empty tile.
                const wxImage clear = format->getTransparentThumbnail(slot)->ConvertToImage();
                ASSERT_TRUE(clear.HasAlpha()) << name << index << slot;
                int drawn = 0;
                for (int y = 0; y < clear.GetHeight(); ++y)
                    for (int x = 0; x < clear.GetWidth(); ++x)
                        drawn += clear.GetAlpha(x, y) > 128;
                EXPECT_GT(drawn, 20) << name << index << slot;
            }
        }
    }
    for (int category = kFirstMainCategory; category <= kLastMainCategory; ++category)
        EXPECT_GE(perCategory[category], 2) << categoryName(category) << " " << category;
    EXPECT_EQ(perCategory.begin()->first, kFirstMainCategory);
    EXPECT_EQ(perCategory.rbegin()->first, kLastMainCategory);
}

TEST_F(ShippedThemesTest, DocumentsFillTheirPageAndMatchTheirThumbnails) {
    std::vector<wxString> skipped;
    const std::vector<peru::P<CTheme>> themes = programThemes(skipped);
    ASSERT_FALSE(themes.empty());
    const wxImage tile(kTile);
    ASSERT_TRUE(tile.IsOk());

    for (const peru::P<CTheme>& listed : themes) {
        const std::string name = listed->getName().utf8_string();
        peru::P<CTheme> theme = listed->createSettingsCopy();
        theme->lock();
        for (int index = 0; index < 2; ++index) {
            peru::P<CThemeFormat> format = theme->getFormatAt(index);
            peru::P<graphics::CGraphicDocument> document = format->getDocument();
            const graphics::SRect page = format->getRect();
            EXPECT_EQ(document->getContentBox().width, page.width) << name << index;
            EXPECT_EQ(document->getContentBox().height, page.height) << name << index;
            int logos = 0;
            wxString title;
            for (int i = 0; i < document->getCount(); ++i) {
                peru::P<graphics::CGraphicElement> element = document->getElement(i);
                const graphics::SRect box = element->getBoundingRect();
                EXPECT_TRUE(box.x >= -0.01 && box.y >= -0.01 &&
                            box.x + box.width <= page.width + 0.01 &&
                            box.y + box.height <= page.height + 0.01)
                    << name << index << " element " << i << " leaves the page";
                logos += element->hasTag(categoryKey(kCategoryLogo));
                peru::P<graphics::CGraphicText> text = graphics::toGraphicText(element.get());
                if (text && element->hasTag(categoryKey(kCategorySubtitle)))
                    title += text->getPlainText().Trim();
            }
            EXPECT_GT(logos, 0) << name << index;
            EXPECT_FALSE(title.empty()) << name << index;
        }

        // What the editor draws of the documents, as for a theme a person saves.
        peru::P<CTheme> drawn = listed->createSettingsCopy();
        drawn->lock();
        auto creator = peru::newObject<CThumbnailCreator>(wxRect(tile.GetSize()), wxBitmap(tile));
        creator->render(*drawn);
        for (int index = 0; index < 2; ++index)
            for (int slot = 0; slot < kThumbnailCount; ++slot) {
                const wxImage shipped =
                    listed->getFormatAt(index)->getTransparentThumbnail(slot)->ConvertToImage();
                const wxImage editor =
                    drawn->getFormatAt(index)->getTransparentThumbnail(slot)->ConvertToImage();
                ASSERT_EQ(shipped.GetSize(), editor.GetSize()) << name;
                ASSERT_TRUE(shipped.HasAlpha() && editor.HasAlpha()) << name;
                // The parts of the pages, texts included, lie where the editor draws
                // them, apart by the smoothing of thin lines at most. (Titles laid out
                // at another scale than the slides' land 6 to 70 pixels off.)
                const wxRect ours = inkBox(shipped), theirs = inkBox(editor);
                EXPECT_LE(std::abs(ours.x - theirs.x), kInkSlack) << name << index << slot;
                EXPECT_LE(std::abs(ours.y - theirs.y), kInkSlack) << name << index << slot;
                EXPECT_LE(std::abs(ours.GetRight() - theirs.GetRight()), kInkSlack)
                    << name << index << slot;
                EXPECT_LE(std::abs(ours.GetBottom() - theirs.GetBottom()), kInkSlack)
                    << name << index << slot;
            }
        drawn->unlock();
        theme->unlock();
    }
}

}  // namespace
}  // namespace med::theme
