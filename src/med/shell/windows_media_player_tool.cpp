// med/shell/windows_media_player_tool.cpp: the App Paths entry and its version text.
#include "med/shell/windows_media_player_tool.h"

#include "peru/exception.h"
#include "peru/win32/os/executable_path.h"

namespace med {

// Looks up a media player in a registry key and turns the entry into a path, a version and a
// command line. The key is fixed at construction and read again by each query, so nothing found is
// cached. A missing key, value or media file, or a registry read that throws peru::CException,
// gives an empty or all-zero result instead of an error.
static const char* const kPlayerAppPaths =
    "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\wmplayer.exe";

CWindowsMediaPlayerTool::CWindowsMediaPlayerTool()
    : m_key(CRegistryKey::open(kPlayerAppPaths)) {}

CWindowsMediaPlayerTool::CWindowsMediaPlayerTool(const CRegistryKey& appPathsKey)
    : m_key(appPathsKey) {}

CWindowsMediaPlayerTool::~CWindowsMediaPlayerTool() = default;

wxFileName CWindowsMediaPlayerTool::getPlayerPath() {
    wxString path;
    try {
        if (m_key.exists() && m_key.queryValue("", path) && !path.empty()) {
            wxFileName player(path);
            // A bare program name is joined to the running program's folder, not to the working
            // directory: "wmplayer" beside /opt/med/editor becomes /opt/med/wmplayer.
            if (player.IsRelative())
                player.MakeAbsolute(
                    wxFileName(wxString::FromUTF8(peru::win32::os::executablePath())).GetPath());
            return player;
        }
    } catch (const peru::CException&) {
        // An unreadable machine hive means no player is known.
    }
    return wxFileName(wxString());
}

SPlayerVersion CWindowsMediaPlayerTool::getPlayerVersion() {
    SPlayerVersion version;
    wxString text;
    try {
        if (!m_key.exists() || !m_key.queryValue("Version", text))
            return version;
    } catch (const peru::CException&) {
        // An unreadable machine hive means no version is known.
        return version;
    }
    int parts[4] = {0, 0, 0, 0};
    wxArrayString numbers = wxSplit(text, '.');
    if (numbers.size() != 4)
        return version;
    for (int i = 0; i < 4; ++i) {
        long number;
        if (!numbers[i].ToLong(&number) || number < 0 || number > 0xFFFF)
            return version;
        parts[i] = static_cast<int>(number);
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

wxString CWindowsMediaPlayerTool::getPlayerVersionText() {
    SPlayerVersion version = getPlayerVersion();
    return wxString::Format("%d.%d.%d.%d", version.major, version.minor, version.build,
                            version.revision);
}

std::vector<std::string> CWindowsMediaPlayerTool::getPlayArguments(const wxFileName& file) {
    wxFileName player = getPlayerPath();
    if (!player.IsOk() || player.GetFullPath().empty() || !file.FileExists())
        return {};
    return {player.GetFullPath().utf8_string(), "/play", file.GetFullPath().utf8_string()};
}

}  // namespace med
