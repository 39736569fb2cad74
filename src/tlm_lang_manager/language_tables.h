// tlm_lang_manager/language_tables.h: the static tables of languages
// (ISO 639-2 with the ISO 639-1 codes) and countries (ISO 3166-1 alpha-2)
// that language-code records point into. The rows live in a generated file.
#pragma once

#include "tlm_lang_export.h"

namespace tlm_lang {

struct SLanguageRow {
    const char16_t* code2;  // three-letter code, "bib/ter" or "qaa-qtz"
    const char16_t* code1;  // two-letter code or the empty text
    const char16_t* name;   // English name
};

struct SCountryRow {
    const char16_t* code;  // alpha-2, upper case
    const char16_t* name;  // English short name, every word capitalised
};

constexpr int kLanguageRowCount = 485;
constexpr int kCountryRowCount = 247;

/// Ascending by the first column.
TLM_LANG_EXPORT extern const SLanguageRow kLanguageRows[kLanguageRowCount];
/// Ordered by the English name.
TLM_LANG_EXPORT extern const SCountryRow kCountryRows[kCountryRowCount];

}  // namespace tlm_lang
