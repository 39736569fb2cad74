// Language packs over real folders: which files a pack keeps, which file fits
// a language best, and what activation puts into the string localizer.
#include "tlm_lang_manager/language_pack.h"

#include <gtest/gtest.h>

#include "peru/file_error.h"
#include "peru/localize.h"
#include "tlm_lang_manager/pack_folder.h"

namespace tlm_lang {
namespace language_pack_test {
namespace {

using tlm_lang_test::CPackFolder;
using tlm_lang_test::CRecordingLog;

// Expected values are written as narrow literals, so texts are turned into UTF-8 bytes before they
// are compared.
std::string utf8(const peru::String& text) { return peru::win32::toUTF8Bytes(text); }

CLanguageCode tag(const char16_t* text) { return CLanguageCode(text, CLanguageCode::byTag); }

class CLanguagePackTest : public ::testing::Test {
protected:
    // The localizer is reached through a global function and outlives the fixture. Without
    // clear(), texts stored by activate() or setText() would still be found by the next test.
    ~CLanguagePackTest() override {
        m_log->stop();
        peru::getStringLocalizer()->clear();
    }
    // A file whose language has no name contributes an empty string, so positions in the result
    // stay equal to the file indices of the pack.
    std::vector<std::string> names(const CLanguagePack& pack) {
        std::vector<std::string> result;
        for (int i = 0; i < pack.getFileCount(); ++i)
            result.push_back(utf8(pack.getFile(i)->getLanguage().getName().c_str()));
        return result;
    }

    // Exists before the test body builds its pack, so messages logged inside the CLanguagePack
    // constructor are caught too.
    peru::P<CRecordingLog> m_log = peru::newObject<CRecordingLog>();
};

TEST_F(CLanguagePackTest, KeepsTheFilesOfItsApplicationInListingOrder) {
    // The names are given out of order on purpose: the expected list is sorted, so it cannot come
    // from the order of copying. The "common" file is dropped without a log line, unlike the
    // broken one.
    CPackFolder folder({"packs/MovieEditor-de-DE.tlmLang", "packs/MovieEditor-en-US.tlmLang",
                        "packs/MovieEditor-de-AT.tlmLang", "packs/common-de-DE.tlmLang",
                        "packs/MovieEditor-broken.tlmLang"});
    CLanguagePack pack(folder.folder(), u"MovieEditor-", u"MOVIEEDITOR");
    // en-US says "movieeditor"; the damaged file is logged and left out.
    EXPECT_EQ(names(pack), (std::vector<std::string>{"de-AT", "de-DE", "en-US"}));
    EXPECT_EQ(m_log->lines,
              (std::vector<std::string>{"3:error while loading '" +
                                        folder.file("MovieEditor-broken.tlmLang") + "'"}));
    // With three files the valid indices are 0 to 2. Just outside them, on both sides, getFile()
    // answers a null pointer and does not raise.
    EXPECT_FALSE(pack.getFile(3));
    EXPECT_FALSE(pack.getFile(-1));

    peru::P<CLanguageFile> file = pack.getFile(1);
    // "German" is the name the language table holds for "de", while the language text "x" differs
    // from it: name and text are separate values.
    EXPECT_EQ(utf8(file->getLanguageName()), "German");
    EXPECT_EQ(utf8(file->getCountryName()), "Germany");
    EXPECT_EQ(utf8(file->getLanguageText()), "x");
    EXPECT_EQ(utf8(file->getCountryText()), "y");
    EXPECT_EQ(utf8(file->getApplicationText()), "Module");
    EXPECT_EQ(utf8(file->getAuthor()), "");
    EXPECT_EQ(utf8(file->getComment()), "");
}

TEST_F(CLanguagePackTest, AnEmptyApplicationIdKeepsEveryFile) {
    CPackFolder folder({"packs/MovieEditor-de-DE.tlmLang", "packs/common-de-DE.tlmLang",
                        "packs/MovieEditor-de.tlmLang"});
    // The trailing slash must list the same folder as a path without one. The "common" file,
    // dropped in the test above, stays here because neither the name start nor the id filters.
    CLanguagePack pack(folder.folder() + "/", u"", u"");
    EXPECT_EQ(pack.getFileCount(), 3);
}

TEST_F(CLanguagePackTest, AnEmptyFolderGivesNoFilesAndAMissingOneRaises) {
    CPackFolder folder({});
    EXPECT_EQ(CLanguagePack(folder.folder(), u"", u"").getFileCount(), 0);
    // A folder that is absent is an error, not an empty pack.
    EXPECT_THROW(CLanguagePack(folder.folder() + "/missing", u"", u""), peru::CFileNotFoundError);
}

TEST_F(CLanguagePackTest, FindsTheBestFile) {
    CPackFolder folder({"packs/MovieEditor-de-AT.tlmLang", "packs/MovieEditor-de-DE.tlmLang",
                        "packs/MovieEditor-en-US.tlmLang", "packs/MovieEditor-de.tlmLang"});
    CLanguagePack pack(folder.folder(), u"", u"MovieEditor");
    // "de-DE." sorts before "de." because '-' (0x2D) is less than '.' (0x2E), which puts the
    // one-part tag at index 2. The cases below name files by these indices, hence the ASSERT.
    ASSERT_EQ(names(pack), (std::vector<std::string>{"de-AT", "de-DE", "", "en-US"}));
    struct {
        CLanguageCode language;
        int best;
    } cases[] = {
        {tag(u"de-DE"), 1},
        {tag(u"de-AT"), 0},
        {tag(u"de-CH"), 0},  // de-AT and de-DE agree on the language: the first stays
        {tag(u"en-DE"), 3},  // de-DE and en-US share nothing with each other: the later wins
        {tag(u"fr-FR"), -1},
        {CLanguageCode(), 2},  // only the one-part tag's empty record fits the default record
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(pack.findBestFile(cases[i].language), cases[i].best) << "case " << i;
}

TEST_F(CLanguagePackTest, ActivationStoresTheTextsInTheLocalizer) {
    CPackFolder folder({"packs/MovieEditor-de-DE.tlmLang"});
    CLanguagePack pack(folder.folder(), u"", u"MovieEditor");
    // Index -1 counts as success but brings in no text, so localize() falls back to its second
    // argument, "Open".
    EXPECT_TRUE(pack.activate(-1));
    EXPECT_EQ(utf8(peru::localize(u"menu.open", u"Open")), "Open");
    EXPECT_TRUE(pack.activate(0));
    // The literal is split because a hex escape takes in all hex digits that follow: the "ff" of
    // "ffnen" would otherwise become part of \x96.
    EXPECT_EQ(utf8(peru::localize(u"menu.open", u"Open")), "\xC3\x96"
                                                           "ffnen");
    EXPECT_EQ(utf8(peru::localize(u"id:&Cancel", u"&Cancel")), "&Abbrechen");
}

TEST_F(CLanguagePackTest, ADamagedStringTableIsLoggedAndAnsweredFalse) {
    // Its header is sound (de-DE, no application id); its table count is not.
    CPackFolder folder({"corrupt-table-count.tlmLang"});
    CLanguagePack pack(folder.folder(), u"", u"");
    // The damaged file still counts here: building the pack needs just the header, and the string
    // tables are first read by activate().
    ASSERT_EQ(pack.getFileCount(), 1);
    // Stored beforehand to show that a failed activation leaves the earlier texts of the localizer
    // in place.
    peru::getStringLocalizer()->setText(u"kept", u"still here");
    EXPECT_FALSE(pack.activate(0));
    // Exactly one line is expected, so the constructor logged nothing and the failed activation
    // reported itself once.
    EXPECT_EQ(m_log->lines,
              (std::vector<std::string>{"3:error while loading '" +
                                        folder.file("corrupt-table-count.tlmLang") + "'"}));
    EXPECT_EQ(utf8(peru::localize(u"kept", u"")), "still here");
}

}  // namespace
}  // namespace language_pack_test
}  // namespace tlm_lang
