// Disc-menu themes: the default formats, loading the test archives made by
// tests/data/authed_data/make_test_themes.py (judged by unzip) with the skin
// test package, settings-only loads, broken archives and unknown skins.
#include "authed/data/theme.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include "authed/data/authoring_enums.h"
#include "graphics/base64_resources.h"
#include "graphics/element_types.h"
#include "graphics/graphic_element.h"
#include "graphics/skin/graphic_element_skin_factory.h"
#include "graphics/skin/graphic_skin_button.h"
#include "graphics/skin/package.h"
#include "graphics/skin/packages.h"
#include "graphics/skin/skin.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "support/error_text.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"
#include "theme_fixture.h"

namespace authed::data {
namespace {

using ThemeTest = CThemeFixture;

// An outside tool confirms that even the archives meant to fail are intact ZIP files. A failed
// load in the tests below therefore comes from what is inside them, not from a damaged container.
TEST_F(ThemeTest, FixturesAreSoundArchives) {
    for (const char* name : {"test.authedtheme", "unknown-skin.authedtheme",
                             "no-theme-xml.authedtheme", "broken.authedtheme"}) {
        const std::string path(dataFile(name).GetFullPath().utf8_str());
        EXPECT_EQ(lumi_test::runTool("unzip -tq '" + path + "' >/dev/null").exitCode, 0) << name;
    }
}

// The six formats are the pairs of screen types 0 and 1 with usages 0 to 2. Usage 3 has no format
// of its own and falls back to that of usage 2, which is why foundUsage differs from usage in two
// rows.
TEST_F(ThemeTest, FreshThemeHasSixDefaultFormats) {
    CTheme theme;
    const struct {
        int32_t screenType, usage, foundUsage;
        // The height follows from the width of 160 and the aspect: 160 * 9 / 16 = 90 for screen
        // type 0 and 160 * 3 / 4 = 120 for screen type 1.
        double height;
    } found[] = {{0, 1, 1, 90}, {0, 0, 0, 90}, {1, 2, 2, 120}, {1, 3, 2, 120}, {0, 3, 2, 90}};
    for (const auto& c : found) {
        peru::P<CThemeFormat> format = theme.getFormat(c.screenType, c.usage);
        ASSERT_TRUE(format) << c.screenType << "/" << c.usage;
        EXPECT_EQ(format->getScreenType(), c.screenType);
        EXPECT_EQ(format->getUsage(), c.foundUsage);
        const graphics::SRect box = format->getDocument()->getContentBox();
        EXPECT_DOUBLE_EQ(box.width, 160);
        EXPECT_DOUBLE_EQ(box.height, c.height);
        EXPECT_FALSE(format->getPalette());
        EXPECT_EQ(format->getMovieCapacity(), 0);
    }
    // A screen type or usage beyond the known ones gives an empty pointer, not a default format,
    // so callers have to check the result.
    EXPECT_FALSE(theme.getFormat(2, 1));
    EXPECT_FALSE(theme.getFormat(0, 4));
    EXPECT_EQ(theme.getCategory(), 0);
}

// A format from the archive takes the place of the default with the same screen type and usage.
// Pairs the archive does not supply keep their empty default, as the 4:3 main menu at the end
// shows with its count of 0.
TEST_F(ThemeTest, LoadsFormatsReplacedByTheirPair) {
    CTheme theme;
    ASSERT_TRUE(theme.load(skins, dataFile("test.authedtheme"), false));
    // Logging must be on again after a load whatever its outcome, so the failing and throwing
    // cases below check this too.
    EXPECT_TRUE(wxLog::IsEnabled());
    EXPECT_EQ(theme.getName(), "test");
    EXPECT_EQ(theme.getCategory(), 1);
    EXPECT_EQ(theme.getCustomDisplayName(), wxString::FromUTF8("Blaue Wellen \xc3\xa4"));
    ASSERT_TRUE(theme.getThumbnail());
    EXPECT_EQ(theme.getThumbnail()->GetSize(), wxSize(24, 16));
    EXPECT_EQ(theme.getDocument()->getCount(), 1);

    // The later 16:9 main menu wins.
    peru::P<CThemeFormat> main = theme.getFormat(kScreen16To9, kUsageMainMenu);
    ASSERT_EQ(main->getDocument()->getCount(), 4);
    EXPECT_EQ(main->getMovieCapacity(), 2);
    EXPECT_DOUBLE_EQ(main->getDocument()->getContentBox().height, 90);
    ASSERT_TRUE(main->getPalette());
    std::vector<int32_t> colors;
    for (int32_t i = 0; i < main->getPalette()->getCount(); ++i)
        colors.push_back(main->getPalette()->getColor(i));
    // The colours are packed numbers, 16711680 being 0xFF0000 and 65280 being 0x00FF00. Their
    // order counts, and the final 0 is a real entry, not an end mark.
    EXPECT_EQ(colors, (std::vector<int32_t>{16711680, 255, 65280, 0}));
    auto* button = peru::query<graphics::skin::CGraphicSkinButton>(main->getDocument()->getElement(0).get());
    ASSERT_TRUE(button);
    // Both sides are cast to the common base because pointers to different types within one object
    // need not have the same address. Equality then means that the button shares the skin object
    // of the loaded package instead of holding a copy.
    EXPECT_EQ(static_cast<peru::IBase*>(button->getSkin().get()),
              static_cast<peru::IBase*>(skins->findSkin("test-button").get()))
        << "the package's own skin";

    EXPECT_EQ(theme.getFormat(kScreen4To3, kUsageSubMenu)->getDocument()->getCount(), 2);
    EXPECT_EQ(theme.getFormat(kScreen4To3, kUsageChapter)->getDocument()->getCount(), 2)
        << "chapter formats of the archive are never used";
    // An unknown aspect reads as 16:9.
    EXPECT_EQ(theme.getFormat(kScreen16To9, kUsageNone)->getMovieCapacity(), 1);
    EXPECT_EQ(theme.getFormat(kScreen4To3, kUsageMainMenu)->getDocument()->getCount(), 0);
}

// With the last argument true, load still reads the category and the thumbnail but leaves the
// document empty. The default formats remain, so getFormat returns a usable format without
// elements.
TEST_F(ThemeTest, SettingsOnlyLeavesDocumentAndFormats) {
    CTheme theme;
    ASSERT_TRUE(theme.load(skins, dataFile("test.authedtheme"), true));
    EXPECT_TRUE(theme.isSettingsOnly());
    EXPECT_EQ(theme.getCategory(), 1);
    EXPECT_TRUE(theme.getThumbnail());
    EXPECT_EQ(theme.getDocument()->getCount(), 0);
    EXPECT_EQ(theme.getFormat(kScreen16To9, kUsageMainMenu)->getDocument()->getCount(), 0);
}

// These failures are reported by the return value and not by an exception. The file name stays
// empty and the category 0, so a failed load does not pass for a loaded theme.
TEST_F(ThemeTest, BrokenArchivesGiveFalseAndKeepTheTheme) {
    for (const char* name : {"no-theme-xml.authedtheme", "broken.authedtheme", "missing.authedtheme"}) {
        CTheme theme;
        EXPECT_FALSE(theme.load(skins, dataFile(name), false)) << name;
        EXPECT_EQ(theme.getFile().GetFullPath(), "") << name;
        EXPECT_EQ(theme.getCategory(), 0) << name;
        EXPECT_TRUE(wxLog::IsEnabled()) << name;
    }
}

// Unlike a broken archive, an unknown skin makes load throw, so a caller has to handle both ways
// of failing. Logging has to be restored on this path as well, where the code after the throw is
// not reached.
TEST_F(ThemeTest, UnknownSkinPassesOutWithLoggingBack) {
    CTheme theme;
    // The lambda captures the theme by reference so that its state after the exception can be
    // examined below.
    EXPECT_EQ(lumi_test::errorTextOf<peru::CError>(
                  [&] { theme.load(skins, dataFile("unknown-skin.authedtheme"), false); }),
              peru::String("Could not find skin for id=no-such-skin"));
    EXPECT_TRUE(wxLog::IsEnabled());
    EXPECT_EQ(theme.getFile().GetFullPath(), "");
}

// Only the exact text "1" gives category 1. Numbers out of range are not clamped, so "2" gives 0,
// and blanks are not trimmed, so " 1" gives 0 too.
TEST_F(ThemeTest, CategoryIsZeroOrOne) {
    const struct {
        const char* text;
        int32_t category;
    } cases[] = {{"1", 1}, {"0", 0}, {"2", 0}, {"-1", 0}, {"one", 0}, {"", 0}, {" 1", 0}};
    for (const auto& c : cases) {
        wxXmlNode root(wxXML_ELEMENT_NODE, "authedtheme");
        root.AddAttribute("themecategory", c.text);
        CTheme theme;
        // Reading settings only lets a root element with a single attribute do, without an archive
        // or any children.
        theme.readXml(&root, peru::newObject<graphics::CBase64Resources>(), true);
        EXPECT_EQ(theme.getCategory(), c.category) << c.text;
        EXPECT_EQ(theme.getCustomDisplayName(), "");
    }
}

}  // namespace
}  // namespace authed::data
