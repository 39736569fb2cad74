// med/production/writers/preview_request.h: the main window's answer when the user presses
// play on a stopped preview: the show's movie description from the edit marker on.
#pragma once

#include <functional>

#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "med_production_export.h"

namespace moviedisc::wx::preview {
class CwxPreviewPanel;
}

namespace med {

/// What the preview request needs of the main window. Implemented by the window (and
/// by tests); borrowed for one call; GUI thread.
class IPreviewRequestHost {
public:
    virtual ~IPreviewRequestHost() = default;
    virtual void stopAutosaveTimer() = 0;
    virtual void restartAutosaveTimer() = 0;
    /// Whether the timeline holds anything to play.
    virtual bool hasContent() = 0;
    /// Disables or enables the main window.
    virtual void enableWindow(bool enable) = 0;
    /// The application's aspect setting (1 16:9, 2 4:3).
    virtual int getAspectRatio() = 0;
    virtual void makeMovieDescription(bool isPreview, wxString& videoText, wxString& audioText) = 0;
    virtual wxFileName getFilterFolder() = 0;
    virtual wxFileName getAnimationsFolder() = 0;
    /// The timeline's edit marker, seconds.
    virtual double getTimeMarker() = 0;
};

/// What the player is asked to load and play.
struct SEffectPreview {
    wxString videoText;
    wxString audioText;
    wxSize size;
    wxString filterFolderUri;
    wxString animationsFolderUri;
    double start = 0.0;
};

/// Loads a preview into a player and starts it; a panel's is `playOn`.
using TEffectPreviewPlayer = std::function<void(const SEffectPreview& preview)>;

/// The player's `showEffectPreview` with the request.
MED_PRODUCTION_EXPORT TEffectPreviewPlayer playOn(moviedisc::wx::preview::CwxPreviewPanel& panel);

/// True when content was loaded into `player`. An empty timeline loads nothing and
/// restarts the autosave timer. Any error is logged and answered with false, with the
/// window enabled again and the autosave timer left stopped.
MED_PRODUCTION_EXPORT bool onPlayRequested(IPreviewRequestHost& host,
                                           const TEffectPreviewPlayer& player);

}  // namespace med
