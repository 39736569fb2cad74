// common/dialog/wx/skin_manager.cpp
#include "common/dialog/wx/skin_manager.h"

#include <vector>

#include <wx/ffile.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "graphics/picture_size.h"
#include "tlm_lang_manager/language_code.h"

namespace common::dialog::wx {

/// Codes from language packs become file names, so only plain codes count.
static bool isPlainCode(const char16_t* code) {
    if (!code || !*code)
        return false;
    // A null or empty code is refused, so a record without a code can't ask for "flags/.png".
    for (; *code; ++code) {
        const char16_t c = *code;
        // Dots and slashes are left out, so a code can't name a path outside the flags folder.
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                           (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
        if (!plain)
            return false;
    }
    return true;
}

/// The picture file within the pixel budget, or null.
static std::unique_ptr<wxBitmap> loadPicture(const wxString& path) {
    wxLogNull quiet;  // a broken picture is simply no picture
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return nullptr;
    // Length is negative on failure; failed and empty files both leave before the cast to size_t,
    // which would turn -1 into a huge allocation.
    const wxFileOffset length = file.Length();
    if (length <= 0)
        return nullptr;
    std::vector<unsigned char> bytes(static_cast<size_t>(length));
    // The budget is checked on the raw bytes, before LoadFile decodes them into memory.
    if (file.Read(bytes.data(), bytes.size()) != bytes.size() ||
        !graphics::isPictureWithinBudget(bytes.data(), bytes.size()))
        return nullptr;
    // The stream reads straight from bytes without a copy, so the vector has to outlive the
    // decoding.
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_ANY) || !image.IsOk())
        return nullptr;
    return std::make_unique<wxBitmap>(image);
}

CSkinManager::CSkinManager() = default;

CSkinManager::~CSkinManager() = default;

void CSkinManager::setFolder(const wxFileName& folder) { m_folder = folder; }

wxBitmap* CSkinManager::getBitmap(const wxString& name) {
    auto cached = m_cache.find(name);
    if (cached != m_cache.end())
        return cached->second.get();
    const wxString path = m_folder.GetPath(wxPATH_GET_SEPARATOR) + name;
    if (!wxFileName::FileExists(path))
        return nullptr;
    std::unique_ptr<wxBitmap> bitmap = loadPicture(path);
    if (!bitmap)
        return nullptr;
    // The cache keeps ownership; the raw pointer stays valid as long as the manager does.
    return (m_cache[name] = std::move(bitmap)).get();
}

// The first code present decides: with country code "DE" the lookup is "flags/DE.png", and if that
// file is missing the language code isn't tried in its place.
wxBitmap* CSkinManager::getFlagBitmap(const tlm_lang::CLanguageCode& language) {
    const char16_t* code = nullptr;
    if (language.hasCountryCode())
        code = language.countryCode;
    else if (language.hasCode1())
        code = language.languageCode1;
    else if (language.hasLanguageName())
        code = language.languageName;
    if (isPlainCode(code)) {
        wxString name = "flags/";
        for (const char16_t* c = code; *c; ++c)
            name += static_cast<char>(*c);  // plain codes are ASCII
        name += ".png";
        if (wxBitmap* flag = getBitmap(name))
            return flag;
    }
    // This can be null as well, when the fallback picture itself can't be loaded.
    return getBitmap("flags/unknown.png");
}

}  // namespace common::dialog::wx
