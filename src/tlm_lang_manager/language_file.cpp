// tlm_lang_manager/language_file.cpp: the header of one language file.
#include "tlm_lang_manager/language_file.h"

#include "peru/uri_to_path.h"
#include "tlm_lang_manager/resource_file.h"

namespace tlm_lang {

std::u16string languageFilePath(const peru::IURI* uri) {
    peru::String path = peru::uriToPathViaSystem(uri, peru::kUriToPathFallback).toUTF16();
    return std::u16string(static_cast<const char16_t*>(path->getData()),
                          static_cast<size_t>(path->getByteLength()) / 2);
}

CLanguageFile::CLanguageFile(const peru::IURI* uri) : m_uri(uri->clone()) {
    CResourceFile file;
    file.readHeaderOnly(languageFilePath(uri).c_str());
    m_author = peru::String(file.getAuthor());
    m_applicationId = peru::String(file.getApplicationId());
    m_applicationText = peru::String(file.getApplicationText());
    m_language = CLanguageCode(file.getLanguageTag(), CLanguageCode::byTag);
    m_languageName = peru::String(m_language.languageName ? m_language.languageName : u"");
    m_countryName = peru::String(m_language.countryName ? m_language.countryName : u"");
    m_languageText = peru::String(file.getLanguageText());
    m_countryText = peru::String(file.getCountryText());
    m_comment = peru::String(file.getComment());
}

CLanguageFile::~CLanguageFile() = default;

}  // namespace tlm_lang
