// med/project/project_settings.h: the slideshow-wide settings entries of a project file
// ("pictureduration" ... "randomplugins") as one plain record, written into a
// project writer and rebuilt from a read project with the file's defaults. The
// main window copies the record to and from its slideshow settings.
#pragma once

#include <map>

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "med_export.h"

namespace med {

class CXmlWriter;

/// The entries of the "settings" section as the editor uses them. Transitions
/// are named by their catalogue text ids. A plain value; any thread.
struct SProjectSettings {
    double pictureDuration = 5.0;
    double transitionDuration = 2.5;
    bool autoLengthEnabled = false;
    double transitionProportion = 0.5;
    bool backgroundEnabled = false;
    // As a fresh slideshow has it: a project without a background stores no shadow flag,
    // and reads back the one it was saved with.
    bool backgroundCastShadows = true;
    bool backgroundAutomaticColour = true;
    wxColour backgroundColour = *wxBLACK;
    bool musicOnStartCredits = true;
    bool musicOnEndCredits = true;
    bool globalFadeInOut = false;
    bool kenBurnsEffect = false;
    int kenBurnsEffectType = 0;
    /// The single transition's text id; empty for random transitions.
    wxString transition;
    /// The text ids of the random transitions, in order.
    wxArrayString randomPlugins;
};

/// The "setting" entries of a read project: single values and lists by key.
struct SProjectSettingTables {
    std::map<wxString, wxString> values;
    std::map<wxString, wxArrayString> lists;

    /// The value of a single entry; empty when the key is unknown.
    wxString getSetting(const wxString& key) const;
    /// The entries of a list; empty when the key is unknown.
    wxArrayString getSettingList(const wxString& key) const;
};

/// Appends the entries in the file's order: the durations, automatic length, the
/// background only when it is enabled, the credits music, fading, Ken Burns, then
/// either "transition" or the list "randomplugins" (possibly empty).
MED_EXPORT void writeProjectSettings(CXmlWriter& writer, const SProjectSettings& settings);

/// The settings of a read project of `version`. Reals are read the same under
/// every locale; a picture duration of 0, empty or unreadable gives 5 seconds, a
/// missing transition duration 2.5; files before version 2 keep the background
/// off; missing credits-music flags give true.
MED_EXPORT SProjectSettings readProjectSettings(const SProjectSettingTables& tables, int version);

}  // namespace med
