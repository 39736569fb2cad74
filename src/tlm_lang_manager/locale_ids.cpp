/*
 * Maps between Windows locale identifiers and language and country pairs through one fixed table,
 * and derives the user's identifier from the environment. The environment lookup cuts the two
 * codes out of the locale name and hands them to the same table search that callers can use
 * directly. Both searches run through the table from the start, and 0 is free to mean "unknown"
 * because no row uses it.
 */
#include "tlm_lang_manager/locale_ids.h"

#include <cstdlib>
#include <iterator>

namespace tlm_lang {

namespace {

// The low ten bits of an identifier name the language and the bits above them the regional
// variant: 1033, 2057, 3081 and 4105 all leave 9, English. Each identifier and each pair occurs
// once, so the order of rows does not affect a search.
const SLocaleId kLocaleIds[] = {
    {1025, u"ar", u"SA"}, {1026, u"bg", u"BG"}, {1027, u"ca", u"ES"}, {1028, u"zh", u"TW"},
    {1029, u"cs", u"CZ"}, {1030, u"da", u"DK"}, {1031, u"de", u"DE"}, {1032, u"el", u"GR"},
    {1033, u"en", u"US"}, {1035, u"fi", u"FI"}, {1036, u"fr", u"FR"}, {1037, u"he", u"IL"},
    {1038, u"hu", u"HU"}, {1039, u"is", u"IS"}, {1040, u"it", u"IT"}, {1041, u"ja", u"JP"},
    {1042, u"ko", u"KR"}, {1043, u"nl", u"NL"}, {1044, u"nb", u"NO"}, {1045, u"pl", u"PL"},
    {1046, u"pt", u"BR"}, {1048, u"ro", u"RO"}, {1049, u"ru", u"RU"}, {1050, u"hr", u"HR"},
    {1051, u"sk", u"SK"}, {1053, u"sv", u"SE"}, {1054, u"th", u"TH"}, {1055, u"tr", u"TR"},
    {1057, u"id", u"ID"}, {1058, u"uk", u"UA"}, {1060, u"sl", u"SI"}, {1061, u"et", u"EE"},
    {1062, u"lv", u"LV"}, {1063, u"lt", u"LT"}, {1066, u"vi", u"VN"}, {2052, u"zh", u"CN"},
    {2055, u"de", u"CH"}, {2057, u"en", u"GB"}, {2058, u"es", u"MX"}, {2060, u"fr", u"BE"},
    {2067, u"nl", u"BE"}, {2070, u"pt", u"PT"}, {3079, u"de", u"AT"}, {3081, u"en", u"AU"},
    {3082, u"es", u"ES"}, {3084, u"fr", u"CA"}, {4105, u"en", u"CA"},
};

}  // namespace

// The pointer refers to the static table; the caller must not free it.
const SLocaleId* findLocaleId(uint32_t lcid) {
    for (const SLocaleId& id : kLocaleIds)
        if (id.lcid == lcid)
            return &id;
    return nullptr;
}

// Both codes must match exactly, including case; there is no fallback to the language alone.
uint32_t findLocaleIdOf(const std::u16string& language, const std::u16string& country) {
    for (const SLocaleId& id : kLocaleIds)
        if (language == id.language && country == id.country)
            return id.lcid;
    return 0;
}

uint32_t getUserDefaultLocaleId() {
    const char* value = nullptr;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        value = std::getenv(name);
        if (value && *value)
            break;
        // Resets an empty value, so that an empty LANG at the end of the list counts as not set.
        value = nullptr;
    }
    if (!value)
        return 0;
    // "ll_CC.charset@modifier"
    std::u16string language, country;
    // "de_DE.UTF-8" gives "de" and "DE", hence 1031. "C" gives two empty codes and "de" an empty
    // country; both end as 0.
    const char* p = value;
    for (; *p >= 'a' && *p <= 'z'; ++p)
        language += char16_t(*p);
    if (*p == '_')
        for (++p; *p >= 'A' && *p <= 'Z'; ++p)
            country += char16_t(*p);
    return findLocaleIdOf(language, country);
}

}  // namespace tlm_lang
