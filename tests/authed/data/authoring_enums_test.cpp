// Texts of screen types, page usages and scale modes, and the screen shapes.
#include "authed/data/authoring_enums.h"

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "support/error_text.h"

namespace authed::data {
namespace {

TEST(AuthoringEnumsTest, TextsBothWays) {
    const struct {
        wxString (*toXml)(int32_t);
        int32_t (*fromXml)(const wxString&);
        std::vector<const char*> texts;
    } tables[] = {
        {ScreenTypeToXml, ScreenTypeFromXml, {"16:9", "4:3"}},
        {PageUsageToXml, PageUsageFromXml, {"none", "mainmenu", "submenu", "chapter"}},
        {ScaleModeToXml, ScaleModeFromXml, {"scale-width", "scale-height", "scale-fitting"}},
    };
    for (const auto& table : tables) {
        for (size_t i = 0; i < table.texts.size(); ++i) {
            EXPECT_EQ(table.toXml(int32_t(i)), table.texts[i]);
            EXPECT_EQ(table.fromXml(table.texts[i]), int32_t(i)) << table.texts[i];
        }
        // Matching is exact; anything else is the first value.
        EXPECT_EQ(table.fromXml(wxString(table.texts.back()) + " "), 0) << table.texts.back();
        if (table.fromXml != ScreenTypeFromXml) {
            EXPECT_EQ(table.fromXml(wxString(table.texts.back()).Upper()), 0);
        }
        EXPECT_EQ(table.fromXml("16:10"), 0);
    }
    EXPECT_EQ(PageUsageToXml(4), "unknown");
    EXPECT_EQ(ScaleModeToXml(-1), "unknown");
    EXPECT_EQ(lumi_test::errorTextOf<peru::CException>([] { ScreenTypeToXml(2); }),
              peru::String("Unkown Screen Type"));
}

TEST(AuthoringEnumsTest, ScreenShapes) {
    const struct {
        int32_t screenType;
        double ratio, height;
    } cases[] = {{0, 0.5625, 90}, {1, 0.75, 120}, {2, 1.0, 160}, {-1, 1.0, 160}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ScreenTypeHeightRatio(c.screenType), c.ratio);
        const graphics::SRect rect = ScreenTypeRect(c.screenType, 160.0);
        EXPECT_DOUBLE_EQ(rect.x, 0);
        EXPECT_DOUBLE_EQ(rect.y, 0);
        EXPECT_DOUBLE_EQ(rect.width, 160);
        EXPECT_DOUBLE_EQ(rect.height, c.height);
    }
}

}  // namespace
}  // namespace authed::data
