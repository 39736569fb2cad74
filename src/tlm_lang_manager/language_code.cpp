#include "tlm_lang_manager/language_code.h"

#include <vector>

#include "peru/case_tables.h"
#include "tlm_lang_manager/language_tables.h"
#include "tlm_lang_manager/locale_ids.h"

namespace tlm_lang {

namespace {

// Compares two texts after the simple lower-case mapping; our own tables,
// so that names such as "Åland Islands" do not depend on the C locale.
bool equalIgnoreCase(const char16_t* a, const std::u16string& b) {
    size_t i = 0;
    for (; a[i] && i < b.size(); ++i)
        if (peru::toLowerCaseChar(a[i]) != peru::toLowerCaseChar(b[i]))
            return false;
    return a[i] == 0 && i == b.size();
}

bool equalTexts(const char16_t* a, const char16_t* b) {
    return std::u16string(a) == b;
}

const char16_t* threeLetterCodeOf(const char16_t* code2) {
    if (!code2)
        return nullptr;
    size_t length = std::char_traits<char16_t>::length(code2);
    return length > 3 ? code2 + length - 3 : code2;
}

}  // namespace

CLanguageCode::CLanguageCode(const char16_t* text, int kind) {
    if (!text || !*text)
        return;
    switch (kind) {
        case byLanguageName:
        case byCode1:
        case byCode2:
            findLanguage(text, kind);
            break;
        case byCountryName:
        case byCountryCode:
            findCountry(text, kind);
            break;
        case byTag:
            lookUpTag(text);
            break;
        default:
            break;
    }
}

CLanguageCode::CLanguageCode(uint32_t localeId, int kind) {
    if (kind != byLocaleId || localeId < 1000)
        return;
    const SLocaleId* id = findLocaleId(localeId);
    if (!id || !findLanguage(id->language, byCode1))
        return;
    valid = false;
    findCountry(id->country, byCountryCode);
}

void CLanguageCode::clear() { *this = CLanguageCode(nullptr, -1); }

bool CLanguageCode::findLanguage(const std::u16string& text, int kind) {
    for (const SLanguageRow& row : kLanguageRows) {
        bool found = false;
        switch (kind) {
            case byLanguageName: found = equalIgnoreCase(row.name, text); break;
            case byCode1: found = equalIgnoreCase(row.code1, text); break;
            case byCode2: found = equalIgnoreCase(row.code2, text); break;
            case byTag:
                found = equalIgnoreCase(row.code1, text) ||
                        equalIgnoreCase(threeLetterCodeOf(row.code2), text);
                break;
        }
        if (found) {
            languageCode2 = row.code2;
            languageCode1 = row.code1;
            languageName = row.name;
            valid = true;
            return true;
        }
    }
    return false;
}

bool CLanguageCode::findCountry(const std::u16string& text, int kind) {
    for (const SCountryRow& row : kCountryRows) {
        // Only a country code on its own must match case and all.
        bool found = kind == byCountryName   ? equalIgnoreCase(row.name, text)
                     : kind == byCountryCode ? std::u16string(row.code) == text
                                             : equalIgnoreCase(row.code, text);
        if (found) {
            countryCode = row.code;
            countryName = row.name;
            valid = true;
            return true;
        }
    }
    return false;
}

void CLanguageCode::lookUpTag(const char16_t* text) {
    std::vector<std::u16string> parts;
    std::u16string part;
    for (const char16_t* p = text;; ++p) {
        if (*p == u'-' || *p == 0) {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
            if (*p == 0)
                break;
        } else {
            part += *p;
        }
    }
    if (parts.size() != 2) {
        clear();
        return;
    }
    if (findLanguage(parts[0], byTag)) {
        valid = false;
        findCountry(parts[1], byTag);
    }
}

const char16_t* CLanguageCode::getThreeLetterCode() const { return threeLetterCodeOf(languageCode2); }

bool CLanguageCode::hasThreeLetterCode() const {
    const char16_t* code = getThreeLetterCode();
    return code && *code;
}

std::u16string CLanguageCode::getName() const {
    std::u16string code1 = hasCode1() ? languageCode1 : u"";
    std::u16string code3 = hasThreeLetterCode() ? getThreeLetterCode() : u"";
    std::u16string country = hasCountryCode() ? countryCode : u"";
    if ((!code1.empty() || !code3.empty()) && !country.empty())
        return (code1.empty() ? code3 : code1) + u"-" + country;
    if (!code1.empty())
        return code1;
    if (!code3.empty())
        return code3;
    return country;
}

bool CLanguageCode::languagesEqual(const CLanguageCode& other) const {
    if (!languageName && !other.languageName)
        return true;
    if (!languageName || !other.languageName)
        return false;
    if (!equalTexts(languageName, other.languageName))
        return false;
    if (!languageCode1 || !other.languageCode1 || !equalTexts(languageCode1, other.languageCode1))
        return false;
    const char16_t* mine = getThreeLetterCode();
    const char16_t* theirs = other.getThreeLetterCode();
    return mine && theirs && equalTexts(mine, theirs);
}

bool CLanguageCode::countriesEqual(const CLanguageCode& other) const {
    if (!countryName && !other.countryName)
        return true;
    if (!countryName || !other.countryName)
        return false;
    return equalTexts(countryName, other.countryName) && countryCode && other.countryCode &&
           equalTexts(countryCode, other.countryCode);
}

int CLanguageCode::matchScore(const CLanguageCode& other) const {
    return (languagesEqual(other) ? 1 : 0) + (countriesEqual(other) ? 1 : 0);
}

const CLanguageCode& defaultLanguageCode() {
    static const CLanguageCode code;
    return code;
}

const CLanguageCode& languageCodeDeDE() {
    static const CLanguageCode code(u"de-DE", CLanguageCode::byTag);
    return code;
}

const CLanguageCode& languageCodeEnGB() {
    static const CLanguageCode code(u"en-GB", CLanguageCode::byTag);
    return code;
}

const CLanguageCode& languageCodeEnUS() {
    static const CLanguageCode code(u"en-US", CLanguageCode::byTag);
    return code;
}

const CLanguageCode& languageCodeEsES() {
    static const CLanguageCode code(u"es-ES", CLanguageCode::byTag);
    return code;
}

const CLanguageCode& languageCodeUkUA() {
    static const CLanguageCode code(u"uk-UA", CLanguageCode::byTag);
    return code;
}

}  // namespace tlm_lang
