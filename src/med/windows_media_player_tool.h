// med/windows_media_player_tool.h: the media player the produce command asks
// before WMV production and starts to play a produced file. On Linux the
// player and its version come from the machine settings' App Paths entry.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include "med/registry_key.h"
#include "peru/object.h"
#include "med_export.h"

namespace med {

/// The player's version as four numbers, all 0 when unknown.
struct SPlayerVersion {
    int major = 0;
    int minor = 0;
    int build = 0;
    int revision = 0;
};

/// Finds the player through the default value of the machine key
/// "Software\Microsoft\Windows\CurrentVersion\App Paths\wmplayer.exe"; its
/// "Version" text value gives the version (programs carry no version
/// resources here). Made as a local object and dropped after use; main
/// thread. Raises nothing: an unreadable machine hive reads as no player.
class MED_EXPORT CWindowsMediaPlayerTool : public peru::CObject {
public:
    /// The tool over the program's machine hive.
    CWindowsMediaPlayerTool();
    /// The tool over another key (tests).
    explicit CWindowsMediaPlayerTool(const CRegistryKey& appPathsKey);
    ~CWindowsMediaPlayerTool() override;

    /// The player's program, or an empty name.
    wxFileName getPlayerPath();
    SPlayerVersion getPlayerVersion();
    /// "major.minor.build.revision"; "0.0.0.0" when unknown.
    wxString getPlayerVersionText();
    /// Starts the player on `file` with the path as its own argument (no
    /// shell, no quoting); false when there is no player or it cannot start.
    bool play(const wxFileName& file);

private:
    CRegistryKey m_key;
};

}  // namespace med
