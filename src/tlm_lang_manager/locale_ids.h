// tlm_lang_manager/locale_ids.h: Windows locale identifiers (LCIDs) of the
// languages we ship, and the user's locale from the environment. Linux has no
// locale identifiers, so the table is our own.
#pragma once

#include <cstdint>
#include <string>

#include "tlm_lang_export.h"

namespace tlm_lang {

struct SLocaleId {
    uint32_t lcid;
    const char16_t* language;  // ISO 639-1
    const char16_t* country;   // ISO 3166-1 alpha-2
};

/// The table entry of an identifier, or null when we do not know it.
TLM_LANG_EXPORT const SLocaleId* findLocaleId(uint32_t lcid);

/// The identifier of a language and country code pair, 0 when unknown.
TLM_LANG_EXPORT uint32_t findLocaleIdOf(const std::u16string& language, const std::u16string& country);

/// The user's locale identifier from LC_ALL, LC_MESSAGES or LANG (the first
/// that is set and not empty, "de_DE.UTF-8" form); 0 when it is unknown.
TLM_LANG_EXPORT uint32_t getUserDefaultLocaleId();

}  // namespace tlm_lang
