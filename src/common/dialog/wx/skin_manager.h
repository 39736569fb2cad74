// common/dialog/wx/skin_manager.h: the pictures of the shared dialogs (the
// language flags above all), loaded from the dialog skin folder and cached.
// The graphic editor's skin manager is graphics::CSkinManager.
#pragma once

#include <map>
#include <memory>

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/string.h>

#include "common_dialog_wx_export.h"
#include "peru/object.h"

namespace tlm_lang {
class CLanguageCode;
}

namespace common::dialog::wx {

/// Made with `newObject` by the application shell (its accessor holds the
/// process-wide one, whose folder is "skins/common" beside the program) or
/// by tests. Owns every bitmap it hands out; its cache only grows. Main
/// thread only; raises nothing: a missing or broken picture is null.
class COMMON_DIALOG_WX_EXPORT CSkinManager : public peru::CObject {
public:
    CSkinManager();
    ~CSkinManager() override;

    void setFolder(const wxFileName& folder);
    const wxFileName& getFolder() const { return m_folder; }

    /// The picture `name` (a path below the folder, "/"-separated), loaded
    /// once; null when the file is missing, unreadable or beyond the pixel
    /// budget (nothing is cached then).
    wxBitmap* getBitmap(const wxString& name);

    /// "flags/<code>.png" for the record's country code, else its language
    /// code, else its English name; "flags/unknown.png" when that picture is
    /// missing, the record has none of the three, or the code holds other
    /// characters than letters, digits, "_" and "-".
    wxBitmap* getFlagBitmap(const tlm_lang::CLanguageCode& language);

private:
    wxFileName m_folder;
    std::map<wxString, std::unique_ptr<wxBitmap>> m_cache;
};

}  // namespace common::dialog::wx
