// The toolkit catalogues made from the localizer: the ".mo" bytes judged by
// GNU gettext's msgunfmt and read back by the toolkit.
#include "peru/wxutil/translations_loader.h"

#include <gtest/gtest.h>

#include "peru/localize.h"
#include "support/outside_tool.h"

namespace wxutil {
namespace {

// Has msgunfmt turn the made catalogue bytes back into text, then fills the string localizer and
// asks the toolkit for translations through the loader. The localizer is shared state, so the
// second test clears it at its end.
TEST(MoCatalogDataTest, GettextReadsItBack) {
    // The literal is split after \x96 because a hex escape takes in every hex digit that follows,
    // and the "ff" would become part of it.
    std::string data = makeMoCatalogData({{"&Cancel", "&Abbrechen"},
                                          {"Open", "\xC3\x96"
                                                   "ffnen"}});
    lumi_test::SToolResult result = lumi_test::runTool("msgunfmt @FILE@", data);
    ASSERT_EQ(result.exitCode, 0);
    EXPECT_NE(result.output.find("msgid \"&Cancel\"\nmsgstr \"&Abbrechen\""), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("msgid \"Open\"\nmsgstr \"\xC3\x96"
                                 "ffnen\""),
              std::string::npos);
    EXPECT_NE(result.output.find("charset=UTF-8"), std::string::npos);
}

TEST(CTranslationsLoaderTest, AnswersEveryDomainWithTheLocalizersIdTexts) {
    peru::getStringLocalizer()->setText(u"id:&Cancel", u"&Abbrechen");
    // In a .mo catalogue the empty message id belongs to the header, so a bare "id:" key is no
    // message.
    peru::getStringLocalizer()->setText(u"id:", u"not a message");
    peru::getStringLocalizer()->setText(u"menu.open", u"\u00d6ffnen");
    auto* loader = new CTranslationsLoader("de_DE");
    EXPECT_EQ(loader->GetAvailableTranslations("anything"), wxArrayString(1, "de_DE"));
    // The toolkit owns both the loader and the catalogues it loads.
    wxTranslations translations;
    translations.SetLoader(loader);
    translations.SetLanguage("de_DE");
    ASSERT_TRUE(translations.AddCatalog("some-domain"));
    EXPECT_TRUE(translations.IsLoaded("some-domain"));
    const wxString* text = translations.GetTranslatedString("&Cancel", "some-domain");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "&Abbrechen");
    // This key has a text but no "id:" prefix, so it stays out of the catalogue.
    EXPECT_FALSE(translations.GetTranslatedString("menu.open"));
    EXPECT_FALSE(translations.GetTranslatedString("OK"));
    peru::getStringLocalizer()->clear();
}

}  // namespace
}  // namespace wxutil
