// med/shell/windows_media_player_tool.h: the media player the produce command asks
// before WMV production and starts to play a produced file. On Linux the
// player and its version come from the machine settings' App Paths entry; a
// relative entry names a program in the program folder (the shipped
// "wmplayer" takes the player's "/play" argument and hands the file to ffplay).
#pragma once

#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/string.h>

#include "med/shell/registry_key.h"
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
    /// The argument vector that plays `file`: the player, "/play" and the
    /// file's full path, each its own argument (started without a shell, so
    /// nothing is quoted); empty when there is no player or `file` does not
    /// exist.
    std::vector<std::string> getPlayArguments(const wxFileName& file);

private:
    CRegistryKey m_key;
};

}  // namespace med
