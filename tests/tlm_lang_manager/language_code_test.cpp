/*
 * Checks how a language record is built from a tag, a code, a name or a locale id, and how two
 * records compare. A failed lookup leaves its fields null, so the helpers turn null into printable
 * text and recognise a record with nothing in it. The later tests build their records with the
 * lookups that the earlier ones check.
 */
#include "tlm_lang_manager/language_code.h"

#include <gtest/gtest.h>

#include <string>

using namespace tlm_lang;

namespace {

// Building a std::u16string from a null pointer is undefined, so null becomes a visible marker
// that can also be compared.
std::u16string text(const char16_t* value) { return value ? value : u"(null)"; }

// Stricter than !isValid(): the tag de-XX gives an invalid record that still names German, and
// that one is not empty.
bool isEmptyRecord(const CLanguageCode& code) {
    return !code.valid && !code.languageCode2 && !code.languageCode1 && !code.languageName &&
           !code.countryCode && !code.countryName;
}

}  // namespace

TEST(CLanguageCodeTest, TagLookups) {
    struct Case {
        const char16_t* tag;
        bool valid;
        const char16_t* language;  // English name or null
        const char16_t* country;   // English name or null
        const char16_t* name;
    };
    // Case and surplus hyphens do not matter, and the name uses the two-letter code where there is
    // one (deu-DE gives de-DE, but ace-ID stays). An unknown country keeps the language, while a
    // missing or a third part yields nothing.
    const Case cases[] = {
        {u"de-DE", true, u"German", u"Germany", u"de-DE"},
        {u"DE-de", true, u"German", u"Germany", u"de-DE"},
        {u"deu-DE", true, u"German", u"Germany", u"de-DE"},
        {u"--de--DE--", true, u"German", u"Germany", u"de-DE"},
        {u"ace-ID", true, u"Achinese", u"Indonesia", u"ace-ID"},
        {u"de-XX", false, u"German", nullptr, u"de"},
        {u"ger-DE", false, nullptr, nullptr, u""},
        {u"de", false, nullptr, nullptr, u""},
        {u"de-DE-1996", false, nullptr, nullptr, u""},
        {u"", false, nullptr, nullptr, u""},
    };
    for (const Case& c : cases) {
        CLanguageCode code(c.tag, CLanguageCode::byTag);
        // Copies each char16_t into a char, which keeps the text intact because the tags are plain
        // ASCII.
        SCOPED_TRACE(std::string(c.tag, c.tag + std::char_traits<char16_t>::length(c.tag)));
        EXPECT_EQ(c.valid, code.isValid());
        EXPECT_EQ(text(c.language), text(code.languageName));
        EXPECT_EQ(text(c.country), text(code.countryName));
        EXPECT_EQ(std::u16string(c.name), code.getName());
    }
}

TEST(CLanguageCodeTest, LookupByEachKind) {
    CLanguageCode byName(u"german", CLanguageCode::byLanguageName);
    EXPECT_TRUE(byName.isValid());
    // The field holds both three-letter codes; getThreeLetterCode() answers the last one, as it
    // does for the range qaa-qtz below.
    EXPECT_EQ(std::u16string(u"ger/deu"), byName.languageCode2);
    EXPECT_EQ(std::u16string(u"deu"), byName.getThreeLetterCode());

    EXPECT_EQ(std::u16string(u"German"), CLanguageCode(u"DE", CLanguageCode::byCode1).languageName);
    EXPECT_EQ(std::u16string(u"German"), CLanguageCode(u"GER/DEU", CLanguageCode::byCode2).languageName);
    // byCode2 compares the whole field, so one half of "ger/deu" finds nothing.
    EXPECT_TRUE(isEmptyRecord(CLanguageCode(u"deu", CLanguageCode::byCode2)));

    CLanguageCode reserved(u"qaa-qtz", CLanguageCode::byCode2);
    EXPECT_EQ(std::u16string(u"qtz"), reserved.getThreeLetterCode());
    EXPECT_FALSE(reserved.hasCode1());

    CLanguageCode aland(u"\u00E5LAND ISLANDS", CLanguageCode::byCountryName);
    EXPECT_EQ(std::u16string(u"AX"), text(aland.countryCode));
    // Without a language the name is the country code alone.
    EXPECT_EQ(u"AX", aland.getName());

    // Unlike the other lookups here, the one by country code heeds case: "de" fails and "DE" is
    // found.
    EXPECT_TRUE(isEmptyRecord(CLanguageCode(u"de", CLanguageCode::byCountryCode)));
    CLanguageCode germany(u"DE", CLanguageCode::byCountryCode);
    EXPECT_TRUE(germany.isValid());
    EXPECT_EQ(std::u16string(u"Germany"), germany.countryName);
    EXPECT_FALSE(germany.hasLanguageName());
    EXPECT_EQ(nullptr, germany.getThreeLetterCode());

    // An unknown kind, or a number given with a kind that needs text, ends in an empty record and
    // not in an error.
    EXPECT_TRUE(isEmptyRecord(CLanguageCode(u"de", 7)));
    EXPECT_TRUE(isEmptyRecord(CLanguageCode(1031u, CLanguageCode::byTag)));
}

TEST(CLanguageCodeTest, LocaleIds) {
    EXPECT_TRUE(isEmptyRecord(CLanguageCode(999u, CLanguageCode::byLocaleId)));
    CLanguageCode german(1031u, CLanguageCode::byLocaleId);
    EXPECT_TRUE(german.isValid());
    EXPECT_EQ(languageCodeDeDE(), german);
    EXPECT_EQ(u"en-GB", CLanguageCode(2057u, CLanguageCode::byLocaleId).getName());
}

TEST(CLanguageCodeTest, MatchScores) {
    const CLanguageCode deDE(u"de-DE", CLanguageCode::byTag);
    const CLanguageCode deAT(u"de-AT", CLanguageCode::byTag);
    const CLanguageCode frFR(u"fr-FR", CLanguageCode::byTag);
    const CLanguageCode defaults;
    EXPECT_TRUE(defaults.isValid());
    EXPECT_EQ(u"", defaults.getName());
    // The score is 2 when language and country agree, 1 for the language alone and 0 otherwise.
    // Two default records agree in having neither.
    EXPECT_EQ(2, defaults.matchScore(CLanguageCode()));
    EXPECT_EQ(0, defaults.matchScore(deDE));
    EXPECT_EQ(1, deDE.matchScore(deAT));
    EXPECT_EQ(0, deDE.matchScore(frFR));
    EXPECT_EQ(2, deDE.matchScore(deDE));
    EXPECT_TRUE(deDE == languageCodeDeDE());
    EXPECT_TRUE(deDE != deAT);
    // Languages without a two-letter code compare their empty texts equal.
    EXPECT_TRUE(CLanguageCode(u"ace", CLanguageCode::byCode2)
                    .languagesEqual(CLanguageCode(u"Achinese", CLanguageCode::byLanguageName)));
    // The valid flag takes no part: German without a country equals de-XX.
    EXPECT_EQ(2, CLanguageCode(u"de-XX", CLanguageCode::byTag)
                     .matchScore(CLanguageCode(u"de", CLanguageCode::byCode1)));
}

TEST(CLanguageCodeTest, SharedConstants) {
    EXPECT_TRUE(defaultLanguageCode().isValid());
    EXPECT_EQ(u"de-DE", languageCodeDeDE().getName());
    EXPECT_EQ(u"en-GB", languageCodeEnGB().getName());
    EXPECT_EQ(u"en-US", languageCodeEnUS().getName());
    EXPECT_EQ(u"es-ES", languageCodeEsES().getName());
    EXPECT_EQ(u"uk-UA", languageCodeUkUA().getName());
}
