// The wx language manager: locale names, and the toolkit's own texts
// answered from the language files through the string localizer.
#include "peru/wxutil/language_manager.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <wx/stockitem.h>
#include <wx/translation.h>

#include "peru/localize.h"
#include "peru/win32/utf8_text.h"
#include "peru/wxutil/wx_string.h"
#include "support/gui_app.h"
#include "support/temp_folder.h"
#include "tlm_lang_manager/language_manager.h"

namespace wxutil {
namespace {

tlm_lang::CLanguageCode tag(const char16_t* text) {
    return tlm_lang::CLanguageCode(text, tlm_lang::CLanguageCode::byTag);
}

TEST(CLanguageManagerTest, LocaleNames) {
    struct {
        const char* tag;
        const char* name;
    } cases[] = {{"de-DE", "de_DE"},
                 {"de-de", "de_DE"},
                 {"fr", "fr"},
                 {"", ""},
                 {"sr-latn-rs", "sr_LATN_RS"}};
    for (const auto& test : cases)
        EXPECT_EQ(CLanguageManager::toLocaleName(test.tag), wxString(test.name)) << test.tag;
    EXPECT_EQ(CLanguageManager::toLocaleName(toWxString(tag(u"DE-de").getName().c_str())), "de_DE");
}

// One process-wide registration, made when the library is loaded: the global
// language manager tells the wx one.
class CLanguageSwitchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(lumi_test::startTestApp());
        // Loading this library registered the wx manager already; later
        // calls do nothing.
        EXPECT_FALSE(IniWXLanguageManager::_init());
        std::filesystem::copy_file(LUMI_TEST_DATA_DIR "/packs/MovieEditor-de-DE.tlmLang",
                                   s_folder->path("MovieEditor-de-DE.tlmLang"));
        tlm_lang::getLanguageManager()->addLanguagePack(
            peru::win32::fromUTF8Bytes(s_folder->path()), u"MovieEditor-", u"MovieEditor");
    }
    static void TearDownTestSuite() {
        tlm_lang::getLanguageManager()->setCurrentLanguageID(tag(u"en-US"));
        delete s_folder;
        s_folder = nullptr;
    }

    static lumi_test::CTempFolder* s_folder;
};

lumi_test::CTempFolder* CLanguageSwitchTest::s_folder = new lumi_test::CTempFolder;

TEST_F(CLanguageSwitchTest, ToolkitTextsFollowTheLanguage) {
    ASSERT_TRUE(tlm_lang::getLanguageManager()->setCurrentLanguageID(tag(u"de-DE")));
    EXPECT_EQ(wxGetTranslation("&Cancel"), "&Abbrechen");
    EXPECT_EQ(wxGetStockLabel(wxID_CANCEL), "&Abbrechen");
    EXPECT_EQ(wxGetTranslation("&Help"), "&Help");  // no entry: the English text
    EXPECT_EQ(getLanguageManager()->getText(u"&Cancel"), "&Abbrechen");

    // No file fits: the localizer is empty, and so are the catalogues.
    EXPECT_FALSE(tlm_lang::getLanguageManager()->setCurrentLanguageID(tag(u"fr-FR")));
    EXPECT_EQ(wxGetTranslation("&Cancel"), "&Cancel");
    EXPECT_EQ(getLanguageManager()->getText(u"&Cancel"), "&Cancel");

    ASSERT_TRUE(tlm_lang::getLanguageManager()->setCurrentLanguageID(tag(u"de-DE")));
    EXPECT_EQ(wxGetTranslation("&Cancel"), "&Abbrechen");
}

TEST_F(CLanguageSwitchTest, TheLocaleAnswersFromTheCacheUntilTheLanguageChanges) {
    ASSERT_TRUE(tlm_lang::getLanguageManager()->setCurrentLanguageID(tag(u"de-DE")));
    const wxString& first = getLanguageManager()->getText(u"&Cancel");
    peru::getStringLocalizer()->setText(u"id:&Cancel", u"changed");
    EXPECT_EQ(&first, &getLanguageManager()->getText(u"&Cancel"));
    EXPECT_EQ(first, "&Abbrechen");
    CLocale* locale = dynamic_cast<CLocale*>(wxGetLocale());
    ASSERT_TRUE(locale);
    EXPECT_EQ(locale->GetString("&Cancel"), "&Abbrechen");
}

TEST_F(CLanguageSwitchTest, LanguagesWithoutASystemLocaleStillTranslate) {
    // No "uk_UA" locale is generated here, and the toolkit knows no Klingon
    // in Antarctica; the texts come from the localizer either way.
    for (const char16_t* language : {u"uk-UA", u"tlh-AQ"}) {
        peru::getStringLocalizer()->clear();
        peru::getStringLocalizer()->setText(u"id:&Help",
                                            u"&\u0414\u043e\u0432\u0456\u0434\u043a\u0430");
        getLanguageManager()->setCurrentlanguageID(tag(language));
        EXPECT_EQ(wxGetTranslation("&Help"),
                  wxString(L"&\u0414\u043e\u0432\u0456\u0434\u043a\u0430"))
            << toWxString(language);
    }
    peru::getStringLocalizer()->clear();
}

}  // namespace
}  // namespace wxutil
