// moviedisc/preview/skin_manager.h: the preview's own skin: pictures by file name from one
// folder, loaded once and kept, three built-in colours, and scaleToCover, which fits a skin
// picture to a window.
#pragma once

#include "moviedisc_preview_export.h"

#include <map>
#include <memory>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/filename.h>
#include <wx/string.h>

#include "peru/object.h"
#include "peru/p.h"

namespace moviedisc::wx::preview {

/// Process-wide (getSkinManager), released with the global-object registry. Holds no lock: every
/// picture is first loaded on the GUI thread (when the preview windows are made); later calls
/// from the player thread only read. Raises CwxPreviewError code 2 for a folder that is not one
/// and code 3 for a missing file.
class MOVIEDISC_PREVIEW_EXPORT CSkinManager : public peru::CObject {
public:
    CSkinManager();
    ~CSkinManager() override;

    /// The folder the pictures come from; it must exist. Cached pictures stay.
    void setSkinFolder(const wxFileName& folder);
    /// The picture of fileName (case-sensitive), owned by the manager until it ends. A file
    /// that exists but does not decode gives an invalid bitmap, which is kept like any other.
    wxBitmap* getBitmap(const wxString& fileName);
    /// A built-in colour; black for any other name.
    wxColour getColour(const wxString& name) const;

private:
    std::map<wxString, std::unique_ptr<wxBitmap>> m_bitmaps;
    std::map<wxString, wxColour> m_colours;
    wxFileName m_folder;
};

/// The process's preview skin, made on first request.
MOVIEDISC_PREVIEW_EXPORT peru::P<CSkinManager> getSkinManager();

/// A new 32-bit bitmap of size (the caller owns it) that source covers completely: scaled
/// keeping its proportions so that both sides reach the size, centred, the overhang cut off
/// evenly. An invalid or empty source gives a black picture. GUI thread only.
MOVIEDISC_PREVIEW_EXPORT wxBitmap* scaleToCover(const wxBitmap& source, const wxSize& size);

}  // namespace moviedisc::wx::preview
