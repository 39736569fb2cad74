// tlm_lang_manager/language_file.h: the description of one language file,
// read from its header; the texts are read only when a pack activates it.
#pragma once

#include <string>

#include "peru/i_uri.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"
#include "tlm_lang_manager/language_code.h"

namespace tlm_lang {

/// Made with `newObject` from a file URI by its language pack; immutable
/// afterwards, so any thread may read it. The constructor reads the file's
/// header and passes the reader's errors on (`peru::CFileCorruptedError`,
/// `peru::CFileFormatNotSupportedError`, the stream manager's errors).
class TLM_LANG_EXPORT CLanguageFile : public peru::CObject {
public:
    explicit CLanguageFile(const peru::IURI* uri);
    ~CLanguageFile() override;

    /// The file's URI (a copy of the one given).
    const peru::P<peru::IURI>& getURI() const { return m_uri; }
    /// The header value "TLM_LANG_AUTHOR"; empty when missing.
    const peru::String& getAuthor() const { return m_author; }
    const peru::String& getApplicationId() const { return m_applicationId; }
    const peru::String& getApplicationText() const { return m_applicationText; }
    /// The record of the file's language tag.
    const CLanguageCode& getLanguage() const { return m_language; }
    /// The record's English language name; empty when it has none.
    const peru::String& getLanguageName() const { return m_languageName; }
    /// The record's English country name; empty when it has none.
    const peru::String& getCountryName() const { return m_countryName; }
    /// The language and country texts of the file's own language chunk.
    const peru::String& getLanguageText() const { return m_languageText; }
    const peru::String& getCountryText() const { return m_countryText; }
    const peru::String& getComment() const { return m_comment; }

private:
    peru::P<peru::IURI> m_uri;
    peru::String m_author;
    peru::String m_applicationId;
    peru::String m_applicationText;
    CLanguageCode m_language;
    peru::String m_languageName;
    peru::String m_countryName;
    peru::String m_languageText;
    peru::String m_countryText;
    peru::String m_comment;
};

/// The local path of a language file's URI as UTF-16, for the file reader.
std::u16string languageFilePath(const peru::IURI* uri);

}  // namespace tlm_lang
