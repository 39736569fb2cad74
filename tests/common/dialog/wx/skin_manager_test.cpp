// The dialog skin manager: cached pictures and the flag of a language.
#include "common/dialog/wx/skin_manager.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "skin_folder.h"
#include "support/gui_app.h"
#include "tlm_lang_manager/language_code.h"

namespace {

using common::dialog::wx::CSkinManager;
using common_dialog_test::CSkinFolder;
using tlm_lang::CLanguageCode;

class CSkinManagerTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        wxInitAllImageHandlers();
        m_skins->setFolder(wxFileName::DirName(m_folder.path()));
    }
    wxColour colourOf(const wxBitmap* bitmap) {
        const wxImage image = bitmap->ConvertToImage();
        return wxColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0));
    }

    CSkinFolder m_folder{{"DE", 200, 0, 0}, {"de", 0, 200, 0}, {"unknown", 90, 90, 90}};
    peru::P<CSkinManager> m_skins = peru::newObject<CSkinManager>();
};

TEST_F(CSkinManagerTest, LoadsEachPictureOnceAndCachesNoMiss) {
    wxBitmap* flag = m_skins->getBitmap("flags/DE.png");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(colourOf(flag), wxColour(200, 0, 0));
    std::filesystem::remove(m_folder.path("flags/DE.png"));
    EXPECT_EQ(m_skins->getBitmap("flags/DE.png"), flag) << "from the cache";

    EXPECT_EQ(m_skins->getBitmap("flags/FR.png"), nullptr);
    CSkinFolder later{{"FR", 0, 0, 200}};
    std::filesystem::copy_file(later.path("flags/FR.png"), m_folder.path("flags/FR.png"));
    ASSERT_NE(m_skins->getBitmap("flags/FR.png"), nullptr) << "a miss was not cached";
}

TEST_F(CSkinManagerTest, BrokenPicturesAreNull) {
    lumi_test::writeBytes(m_folder.path("flags/cut.png"), "\x89PNG\r\n\x1a\n\0\0\0\rIHDR");
    lumi_test::writeBytes(m_folder.path("flags/empty.png"), "");
    lumi_test::writeBytes(m_folder.path("flags/text.png"), "not a picture at all");
    for (const char* name : {"flags/cut.png", "flags/empty.png", "flags/text.png", "flags"})
        EXPECT_EQ(m_skins->getBitmap(name), nullptr) << name;
}

TEST_F(CSkinManagerTest, FlagComesFromCountryThenLanguageThenName) {
    const CLanguageCode germany(u"de-DE", CLanguageCode::byTag);
    const CLanguageCode austria(u"de-AT", CLanguageCode::byTag);
    const CLanguageCode german(u"de", CLanguageCode::byCode1);
    CLanguageCode named;
    named.languageName = u"Esperanto";
    CLanguageCode hostile;
    hostile.countryCode = u"../x";
    wxBitmap* unknown = m_skins->getBitmap("flags/unknown.png");
    ASSERT_NE(unknown, nullptr);

    EXPECT_EQ(m_skins->getFlagBitmap(germany), m_skins->getBitmap("flags/DE.png"));
    EXPECT_EQ(m_skins->getFlagBitmap(german), m_skins->getBitmap("flags/de.png"));
    EXPECT_EQ(m_skins->getFlagBitmap(austria), unknown) << "no fallback to the language code";
    EXPECT_EQ(m_skins->getFlagBitmap(named), unknown);
    CSkinFolder esperanto{{"Esperanto", 1, 2, 3}};
    std::filesystem::copy_file(esperanto.path("flags/Esperanto.png"),
                               m_folder.path("flags/Esperanto.png"));
    EXPECT_EQ(colourOf(m_skins->getFlagBitmap(named)), wxColour(1, 2, 3));

    // A code from a pack can never name a file outside the skin folder.
    std::filesystem::create_directories(m_folder.path("x"));
    lumi_test::writeBytes(m_folder.path("x.png"),
                          lumi_test::readBytes(m_folder.path("flags/DE.png")));
    EXPECT_EQ(m_skins->getFlagBitmap(hostile), unknown);
    EXPECT_EQ(m_skins->getFlagBitmap(CLanguageCode()), unknown);
    std::filesystem::remove(m_folder.path("flags/unknown.png"));
    peru::P<CSkinManager> fresh = peru::newObject<CSkinManager>();
    fresh->setFolder(wxFileName::DirName(m_folder.path()));
    EXPECT_EQ(fresh->getFlagBitmap(hostile), nullptr) << "without unknown.png, nothing";
}

}  // namespace
