// tlm_lang_manager/language_code.h: a language and country pair that points
// into the static language and country tables.
#pragma once

#include <cstdint>
#include <string>

#include "tlm_lang_export.h"

namespace tlm_lang {

/// A plain value naming one language row and one country row. Made from a
/// tag ("de-DE"), a code, an English name or a Windows locale identifier.
/// The texts point into the static tables and are never copied or freed.
class TLM_LANG_EXPORT CLanguageCode {
public:
    enum EKind {
        byLanguageName = 0,
        byCode1 = 1,
        byCode2 = 2,
        byCountryName = 3,
        byCountryCode = 4,
        byTag = 5,
        byLocaleId = 6,
    };

    /// The default record: no texts, valid.
    CLanguageCode() : valid(true) {}
    CLanguageCode(const char16_t* text, int kind);
    CLanguageCode(uint32_t localeId, int kind);

    bool isValid() const { return valid; }
    bool hasLanguageName() const { return languageName && *languageName; }
    bool hasCode1() const { return languageCode1 && *languageCode1; }
    bool hasCountryName() const { return countryName && *countryName; }
    bool hasCountryCode() const { return countryCode && *countryCode; }

    /// The terminology code: "deu" of "ger/deu", "qtz" of "qaa-qtz".
    const char16_t* getThreeLetterCode() const;
    bool hasThreeLetterCode() const;

    /// The tag: "de-DE", or the first code that is set ("de", "ace", "DE").
    std::u16string getName() const;

    bool languagesEqual(const CLanguageCode& other) const;
    bool countriesEqual(const CLanguageCode& other) const;
    /// The number of parts (language, country) that agree: 0..2.
    int matchScore(const CLanguageCode& other) const;

    bool operator==(const CLanguageCode& other) const { return matchScore(other) == 2; }
    bool operator!=(const CLanguageCode& other) const { return !(*this == other); }

    bool valid = false;
    const char16_t* languageCode2 = nullptr;
    const char16_t* languageCode1 = nullptr;
    const char16_t* languageName = nullptr;
    const char16_t* countryCode = nullptr;
    const char16_t* countryName = nullptr;

private:
    void clear();
    bool findLanguage(const std::u16string& text, int kind);
    bool findCountry(const std::u16string& text, int kind);
    void lookUpTag(const char16_t* text);
};

/// The records every user of language codes shares.
TLM_LANG_EXPORT const CLanguageCode& defaultLanguageCode();
TLM_LANG_EXPORT const CLanguageCode& languageCodeDeDE();
TLM_LANG_EXPORT const CLanguageCode& languageCodeEnGB();
TLM_LANG_EXPORT const CLanguageCode& languageCodeEnUS();
TLM_LANG_EXPORT const CLanguageCode& languageCodeEsES();
TLM_LANG_EXPORT const CLanguageCode& languageCodeUkUA();

}  // namespace tlm_lang
