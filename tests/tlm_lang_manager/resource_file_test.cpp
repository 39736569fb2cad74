// Language files read from fixtures built by hand
// (tests/data/tlm_lang/make_fixtures.sh).
#include "tlm_lang_manager/resource_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "peru/file_error.h"
#include "peru/string.h"

using namespace tlm_lang;

namespace {

// Returns a copy, because the converted string dies with this function. Callers may pass c_str()
// of the result directly: the temporary lives until the end of the full expression.
std::u16string fixture(const char* name) {
    std::string path = std::string(LUMI_TEST_DATA_DIR "/") + name;
    peru::String units = peru::String::fromUTF16Of(path.data(), static_cast<int>(path.size()));
    return static_cast<const char16_t*>(units->getData());
}

// Null and empty strings both come out as empty here; a test that must tell them apart asks
// isNull() itself.
std::u16string text(const CResString& value) { return value.getTextOrEmpty(); }

// Keeps repeated keys as separate pairs, which a map would merge. The order is the cursor's, not
// that of the file.
std::vector<std::pair<std::u16string, std::u16string>> entries(const CStringTable& table) {
    std::vector<std::pair<std::u16string, std::u16string>> result;
    CStringTable::CCursor cursor(table);
    while (cursor.next())
        result.push_back({text(cursor.getKey()), text(cursor.getText())});
    return result;
}

}  // namespace

TEST(CResourceFileTest, ReadsTheHeaderOfACompleteFile) {
    CResourceFile file;
    file.readHeaderOnly(fixture("de-DE.tlmLang").c_str());
    EXPECT_EQ(u"de-DE", std::u16string(file.getLanguageTag()));
    EXPECT_EQ(u"Deutsch", std::u16string(file.getLanguageText()));
    EXPECT_EQ(u"Deutschland", std::u16string(file.getCountryText()));
    EXPECT_EQ(u"medit", std::u16string(file.getApplicationId()));  // the first "apid"
    EXPECT_EQ(u"Editor", std::u16string(file.getApplicationText()));
    EXPECT_EQ(u"\u00DCbersetzt f\u00FCr Tests", std::u16string(file.getComment()));
    EXPECT_EQ(u"J\u00F6rg B\u00E4r", std::u16string(file.getAuthor()));  // set twice, the last wins
    EXPECT_EQ(7u, file.getVersion());
    // The same fixture yields three entries in the next test, so the zero shows that
    // readHeaderOnly() leaves the string table unfilled.
    EXPECT_EQ(0u, file.getStringTable().getEntryCount());
    // A header field that was never set answers null, not an empty string.
    EXPECT_TRUE(file.getHeaderValue(u"missing").isNull());
}

TEST(CResourceFileTest, OnlyTheLastStringTableCounts) {
    CResourceFile file;
    file.readStringTables(fixture("de-DE.tlmLang").c_str());
    auto found = entries(file.getStringTable());
    // "OK" stands twice with different texts, and both entries must survive.
    std::vector<std::pair<std::u16string, std::u16string>> expected = {
        {u"OK", u"Okay"}, {u"OK", u"Gut"}, {u"Cancel", u"Abbrechen"}};
    // Both sides are sorted because the cursor promises no file order. Pairs compare by key and
    // then by text, so ("OK", "Gut") comes before ("OK", "Okay").
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, found);
}

TEST(CResourceFileTest, PlacementRulesAndEmptyTexts) {
    CResourceFile file;
    file.readStringTables(fixture("vers-first.tlmLang").c_str());
    EXPECT_EQ(u"", std::u16string(file.getLanguageTag()));  // "lang" after "vers"
    EXPECT_EQ(u"", std::u16string(file.getAuthor()));       // removed by a null value
    // readStringTables() fills in the header values too, not just the table.
    EXPECT_EQ(3u, file.getVersion());
    EXPECT_EQ(0u, file.getStringTable().getEntryCount());

    // A second object keeps values read from the first fixture from showing through where this one
    // has none.
    CResourceFile empty;
    empty.readHeaderOnly(fixture("empty-texts.tlmLang").c_str());
    EXPECT_EQ(u"fr-FR", std::u16string(empty.getLanguageTag()));
    EXPECT_EQ(u"", std::u16string(empty.getLanguageText()));
    EXPECT_EQ(u"", std::u16string(empty.getApplicationId()));
    EXPECT_EQ(0u, empty.getVersion());
}

TEST(CResourceFileTest, BadFilesRaise) {
    // The three fixtures are damaged in different counts, yet all must end in the same exception
    // type.
    for (const char* name : {"corrupt-text-count.tlmLang", "corrupt-table-count.tlmLang",
                             "corrupt-dictionary-count.tlmLang"}) {
        // Made anew for each name, so a half-read file cannot influence the next case.
        CResourceFile file;
        EXPECT_THROW(file.readStringTables(fixture(name).c_str()), peru::CFileCorruptedError) << name;
    }
    // One object serves both failing reads: the first failure must not keep the second call from
    // reporting its own cause. A file of the wrong type and an absent file raise different
    // exceptions.
    CResourceFile file;
    EXPECT_THROW(file.readHeaderOnly(fixture("wrong-type.tlmLang").c_str()),
                 peru::CFileFormatNotSupportedError);
    EXPECT_THROW(file.readHeaderOnly(fixture("absent.tlmLang").c_str()), peru::CFileNotFoundError);
}
