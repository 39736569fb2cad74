/*
 * Walks the constant language and country tables row by row and compares them with known contents.
 * The language rows must be strictly ordered by code2, while the country rows follow their names,
 * so each table has its own order check. Chosen rows are then looked up by a plain scan, which
 * does not rely on that order. The tests change nothing and may run in any order.
 */
#include "tlm_lang_manager/language_tables.h"

#include <gtest/gtest.h>

#include <string>

using namespace tlm_lang;

namespace {

// A language without a short code holds an empty string in code1, not null; the pointer is
// dereferenced unchecked.
int countLanguagesWithCode1() {
    int count = 0;
    for (const SLanguageRow& row : kLanguageRows)
        count += *row.code1 ? 1 : 0;
    return count;
}

}  // namespace

TEST(LanguageTablesTest, LanguageRowsAreSortedAndHaveTheKnownCodes) {
    EXPECT_EQ(184, countLanguagesWithCode1());
    // Strictly less also rules out duplicate codes. Wrapping one side in std::u16string makes this
    // compare text, not pointers.
    for (int i = 1; i < kLanguageRowCount; ++i)
        EXPECT_LT(std::u16string(kLanguageRows[i - 1].code2), kLanguageRows[i].code2) << i;
    EXPECT_EQ(std::u16string(u"aar"), kLanguageRows[0].code2);
    EXPECT_EQ(std::u16string(u"zza"), kLanguageRows[kLanguageRowCount - 1].code2);
}

TEST(LanguageTablesTest, SpotRows) {
    struct Row {
        const char16_t* code2;
        const char16_t* code1;
        const char16_t* name;
    };
    // The slash is part of the key: "ger/deu" is one code2 value, and a search for "deu" alone
    // would find no row.
    const Row rows[] = {
        {u"ger/deu", u"de", u"German"},
        {u"dut/nld", u"nl", u"Dutch; Flemish"},
        {u"gre/ell", u"el", u"Greek, Modern (1453-)"},
        {u"eng", u"en", u"English"},
        {u"zxx", u"", u"No linguistic content; Not applicable"},
        {u"qaa-qtz", u"", u"Reserved for local use"},
    };
    for (const Row& expected : rows) {
        const SLanguageRow* found = nullptr;
        for (const SLanguageRow& row : kLanguageRows)
            if (std::u16string(row.code2) == expected.code2)
                found = &row;
        // Stops the test before a missing row is dereferenced.
        ASSERT_NE(nullptr, found);
        EXPECT_EQ(std::u16string(expected.code1), found->code1);
        EXPECT_EQ(std::u16string(expected.name), found->name);
    }
}

TEST(LanguageTablesTest, CountryRowsInNameOrder) {
    EXPECT_EQ(std::u16string(u"AF"), kCountryRows[0].code);
    // The second place shows that names are not sorted by code unit: U+00C5 would then come after
    // "Zimbabwe".
    EXPECT_EQ(std::u16string(u"\u00C5land Islands"), kCountryRows[1].name);
    EXPECT_EQ(std::u16string(u"ZW"), kCountryRows[kCountryRowCount - 1].code);
    const char16_t* const names[][2] = {
        {u"AG", u"Antigua And Barbuda"},
        {u"BO", u"Bolivia, Plurinational State Of"},
        {u"CD", u"Congo, The Democratic Republic Of The"},
        {u"CI", u"C\u00F4te D'Ivoire"},
        {u"KP", u"Korea, Democratic People'S Republic Of"},
        {u"IM", u"Isle Of Man"},
        {u"SH", u"Saint Helena, Ascension And Tristan Da Cunha"},
        {u"VI", u"Virgin Islands, U.S."},
        {u"AN", u"Netherlands Antilles"},
        {u"YU", u"Yugoslavia"},
        {u"ME", u"Montenegro"},
        {u"RS", u"Serbia"},
    };
    for (const auto& expected : names) {
        // Hits are counted over the whole table, so a missing code (0) fails as well as a repeated
        // one (2).
        int hits = 0;
        for (const SCountryRow& row : kCountryRows)
            if (std::u16string(row.code) == expected[0]) {
                ++hits;
                EXPECT_EQ(std::u16string(expected[1]), row.name);
            }
        EXPECT_EQ(1, hits);
    }
    // The table keeps the former codes AN and YU checked above, but must not hold these four.
    for (const SCountryRow& row : kCountryRows)
        for (const char16_t* absent : {u"CS", u"BQ", u"CW", u"SX"})
            EXPECT_NE(std::u16string(absent), row.code);
}
