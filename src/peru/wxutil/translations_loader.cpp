// peru/wxutil/translations_loader.cpp: building the toolkit's catalogues from the
// string localizer.
#include "peru/wxutil/translations_loader.h"

#include <cstdint>
#include <map>

#include "peru/cast.h"
#include "peru/localize.h"
#include "peru/string_localizer.h"
#include "peru/win32/utf8_text.h"

namespace wxutil {

namespace {

const char kKeyPrefix[] = "id:";

void appendUInt32(std::string& bytes, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((value >> shift) & 0xFF);
}

}  // namespace

std::string makeMoCatalogData(const std::vector<std::pair<std::string, std::string>>& texts) {
    // Sorted by the English text, as readers that search the table expect;
    // the header entry (the empty text) comes first.
    std::map<std::string, std::string> entries(texts.begin(), texts.end());
    entries[""] = "Content-Type: text/plain; charset=UTF-8\n";
    const uint32_t count = static_cast<uint32_t>(entries.size());
    const uint32_t originals = 28;
    const uint32_t translations = originals + 8 * count;
    uint32_t offset = translations + 8 * count;

    std::string header, originalTable, translationTable, strings;
    for (const auto& entry : entries) {
        const std::string& english = entry.first;
        appendUInt32(originalTable, static_cast<uint32_t>(english.size()));
        appendUInt32(originalTable, offset + static_cast<uint32_t>(strings.size()));
        strings += english;
        strings += '\0';
    }
    for (const auto& entry : entries) {
        const std::string& translated = entry.second;
        appendUInt32(translationTable, static_cast<uint32_t>(translated.size()));
        appendUInt32(translationTable, offset + static_cast<uint32_t>(strings.size()));
        strings += translated;
        strings += '\0';
    }
    appendUInt32(header, 0x950412DE);  // magic, little-endian
    appendUInt32(header, 0);           // revision
    appendUInt32(header, count);
    appendUInt32(header, originals);
    appendUInt32(header, translations);
    appendUInt32(header, 0);  // no hash table
    appendUInt32(header, offset);
    return header + originalTable + translationTable + strings;
}

CTranslationsLoader::CTranslationsLoader(const wxString& language) : m_language(language) {}

wxMsgCatalog* CTranslationsLoader::LoadCatalog(const wxString& domain, const wxString&) {
    // The localizer holds the current language only, whatever variant of its
    // name the toolkit asks for.
    std::vector<std::pair<std::string, std::string>> texts;
    if (auto* localizer = peru::query<peru::CStringLocalizer>(peru::getStringLocalizer().get())) {
        for (const auto& [key, text] : localizer->getTextsStartingWith(kKeyPrefix)) {
            std::string english = peru::win32::toUTF8Bytes(key).substr(sizeof(kKeyPrefix) - 1);
            // The empty text is the catalogue's header, never a message.
            if (!english.empty())
                texts.emplace_back(english, peru::win32::toUTF8Bytes(text));
        }
    }
    std::string data = makeMoCatalogData(texts);
    return wxMsgCatalog::CreateFromData(
        wxScopedCharBuffer::CreateNonOwned(data.data(), data.size()), domain);
}

wxArrayString CTranslationsLoader::GetAvailableTranslations(const wxString&) const {
    wxArrayString languages;
    languages.Add(m_language);
    return languages;
}

}  // namespace wxutil
