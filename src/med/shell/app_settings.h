// med/shell/app_settings.h: the user settings the editor keeps between runs, as the
// application object holds them in memory.
#pragma once

#include <vector>

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "med/shell/i_credential_store.h"

namespace med {

/// The registry-backed settings record. Plain value; main thread. The
/// defaults are those of a new record; the application object sets the
/// folders, the language and the four "global"/display values it owns.
struct SAppSettings {
    wxString lastDiscTitle;
    bool lastAddMenuState = true;
    double globalPictureDuration = 30;
    double globalElementDuration = 15;
    double globalFadeInOutDuration = 1;
    bool displaySafeZone = false;
    wxFileName lastEncodedFileSaveDir;
    int lastQualitySliderPosition = 50;
    wxSize lastWindowSize{-1, -1};
    wxPoint lastWindowPosition{-1, -1};
    int lastSashPosition = -1;
    bool windowMaximized = false;
    wxString lastSelectedProfile;
    wxString lastSelectedFormat;
    wxFileName lastLoadProjectPath;
    /// Where the last project was saved; at first the user's documents or home folder.
    wxFileName lastSaveProjectPath;
    wxFileName lastLoadMusicPath;
    wxFileName lastAddFilePath;
    /// Minutes; 0 or less switches autosave off.
    int autosaveInterval = 5;
    int lastDriveIndex = 0;
    wxString language;
    bool hardwareSupport = true;
    bool lastFadeInOut = true;
    bool lastKenBurns = false;
    wxArrayString lastRandomPlugins;
    double singlePictureDuration = 3.0;
    double singleTransitionDuration = 2.5;
    double lastAverageUploadSpeed = 0;
    bool trackListBoxLineWrap = true;
    bool applicationFileDialog = true;
    /// Device name, a blank and its audio API name in square brackets.
    wxString recordingAudioInDevice;
    PortalCredentials portalData;
};

/// The settings the application object keeps beside the record.
struct SAppSettingsExtras {
    static constexpr int kCustomColourCount = 16;

    bool autoReplaceMissingPictures = false;
    /// 1 = 16:9, 2 = 4:3.
    int aspectRatio = 1;
    std::vector<wxColour> customColours =
        std::vector<wxColour>(kCustomColourCount, wxColour(255, 255, 255));
    wxFileName lastDefaultEditorImagePath;
};

}  // namespace med
