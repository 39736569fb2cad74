// graphics/art_provider.h: the editor's picture files, loaded by plain file
// name from one art folder.
#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

#include "graphics_export.h"
#include "peru/object.h"
#include "peru/p.h"

namespace graphics {

class IArtProvider : public virtual peru::IBase {
public:
    virtual void setFolder(const wxString& folder) = 0;
    virtual wxString getFolder() const = 0;
    /// A new bitmap owned by the caller; a drawn stand-in (and a log line)
    /// for a picture that is missing or does not decode, null for a name
    /// that is refused. The disabled variant of a picture is the same picture.
    virtual wxBitmap* createBitmap(const wxString& name, bool enabled) = 0;
};

/// Names reach it from hint texts of language packs ("img[NAME]"), so only
/// plain file names inside the folder are loaded: no separator, no "." or
/// "..", nothing absolute. Main thread only.
class GRAPHICS_EXPORT CArtProvider : public peru::CObject, public virtual IArtProvider {
public:
    static peru::P<IArtProvider> create();

    void setFolder(const wxString& folder) override { m_folder = folder; }
    wxString getFolder() const override { return m_folder; }
    wxBitmap* createBitmap(const wxString& name, bool enabled) override;

private:
    wxString m_folder;
};

/// Whether `name` is a plain file name that stays inside its folder.
GRAPHICS_EXPORT bool isPlainArtName(const wxString& name);

}  // namespace graphics
