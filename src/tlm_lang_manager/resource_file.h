// tlm_lang_manager/resource_file.h: the reader of language files
// ("*.tlmLang", chunk files of type "URESFILE").
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tlm_lang_manager/res_string.h"
#include "tlm_lang_manager/string_table.h"
#include "tlm_lang_export.h"

namespace chf {
class CChunkFile;
}

namespace tlm_lang {

/// Reads the header of a language file (language, application, comment,
/// header dictionary, version) and, on request, its string table. Errors of
/// the file pass to the caller: a wrong type name raises
/// `peru::CFileFormatNotSupportedError`, damaged data
/// `peru::CFileCorruptedError` or the stream's end error.
class TLM_LANG_EXPORT CResourceFile {
public:
    CResourceFile() = default;
    CResourceFile(const CResourceFile&) = delete;
    CResourceFile& operator=(const CResourceFile&) = delete;

    void readHeaderOnly(const char16_t* path);
    void readStringTables(const char16_t* path);

    const char16_t* getLanguageTag() const { return m_languageTag.getTextOrEmpty(); }
    const char16_t* getLanguageText() const { return m_languageText.getTextOrEmpty(); }
    const char16_t* getCountryText() const { return m_countryText.getTextOrEmpty(); }
    const char16_t* getApplicationId() const { return m_applicationId.getTextOrEmpty(); }
    const char16_t* getApplicationText() const { return m_applicationText.getTextOrEmpty(); }
    const char16_t* getComment() const { return m_comment.getTextOrEmpty(); }
    uint32_t getVersion() const { return m_version; }

    /// The dictionary's text for the key; a missing key is entered with no text.
    const CResString& getHeaderValue(const char16_t* key);
    /// The text of "TLM_LANG_AUTHOR", or the empty text.
    const char16_t* getAuthor();

    const CStringTable& getStringTable() const { return m_stringTable; }

private:
    void read(const char16_t* path, bool withStringTables);
    void readHeader(chf::CChunkFile* file);
    void readTables(chf::CChunkFile* file);

    CResString m_languageTag;
    CResString m_languageText;
    CResString m_countryText;
    CResString m_applicationId;
    CResString m_applicationText;
    CResString m_comment;
    std::map<std::u16string, CResString> m_dictionary;
    uint32_t m_version = 0;
    CStringTable m_stringTable;
};

}  // namespace tlm_lang
