// The player tool over a machine hive of the test's own.
#include "med/shell/windows_media_player_tool.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "peru/win32/os/executable_path.h"
#include "support/temp_folder.h"

namespace med {
namespace {

// The path starts below the machine root, since the hive file HKLM.xml itself takes the place of
// that root.
const char* const kAppPaths =
    "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\wmplayer.exe";

TEST(CWindowsMediaPlayerToolTest, VersionAndPathFromTheAppPathsKey) {
    struct SCase {
        const char* path;     // null: no default value
        const char* version;  // null: no "Version" value
        const char* expectedPath;
        const char* expectedVersion;
    };
    const SCase cases[] = {
        {"/usr/bin/ffplay", "12.0.7601.17514", "/usr/bin/ffplay", "12.0.7601.17514"},
        {"/usr/bin/ffplay", nullptr, "/usr/bin/ffplay", "0.0.0.0"},
        {"/usr/bin/ffplay", "twelve", "/usr/bin/ffplay", "0.0.0.0"},
        {nullptr, "9.0.0.0", "", "9.0.0.0"},
    };
    for (const SCase& c : cases) {
        // Each case gets a folder of its own, so a value written for one case cannot fill in for a
        // null in the next.
        lumi_test::CTempFolder folder;
        peru::win32::CRegistryHive hive(folder.path("HKLM.xml"), false);
        CRegistryKey key(hive, kAppPaths);
        // A null skips the write, so the value is absent and not merely empty. The empty name
        // addresses the key's default value, which holds the path.
        if (c.path)
            key.setValue("", wxString(c.path));
        if (c.version)
            key.setValue("Version", wxString(c.version));
        // The tool below opens the hive file anew, so the values have to be committed to the file
        // before that.
        key.commit();
        auto tool = peru::newObject<CWindowsMediaPlayerTool>(
            CRegistryKey(peru::win32::CRegistryHive(folder.path("HKLM.xml"), true), kAppPaths));
        EXPECT_EQ(tool->getPlayerPath().GetFullPath(), c.expectedPath);
        EXPECT_EQ(tool->getPlayerVersionText(), c.expectedVersion);
    }
}

TEST(CWindowsMediaPlayerToolTest, NoKeyGivesNoPlayer) {
    lumi_test::CTempFolder folder;
    auto tool = peru::newObject<CWindowsMediaPlayerTool>(
        CRegistryKey(peru::win32::CRegistryHive(folder.path("HKLM.xml"), true), kAppPaths));
    EXPECT_EQ(tool->getPlayerPath().GetFullPath(), "");
    SPlayerVersion version = tool->getPlayerVersion();
    EXPECT_EQ(version.major, 0);
    EXPECT_EQ(tool->getPlayerVersionText(), "0.0.0.0");
    // The movie file really exists, so the empty argument list comes from the missing player and
    // not from a missing movie.
    std::ofstream(folder.path("movie.wmv")) << "movie";
    EXPECT_TRUE(tool->getPlayArguments(wxFileName(folder.path("movie.wmv"))).empty());
}

TEST(CWindowsMediaPlayerToolTest, ShippedMachineSettingsNameAPlayer) {
    auto tool = peru::newObject<CWindowsMediaPlayerTool>(CRegistryKey(
        peru::win32::CRegistryHive(std::string(LUMI_PROGRAM_DATA_DIR) + "/HKLM.xml", true),
        kAppPaths));
    // A relative entry names a program of the program folder.
    const wxFileName player = tool->getPlayerPath();
    EXPECT_EQ(player.GetFullName(), "wmplayer");
    // The expected folder is that of the running test program, whatever the current directory is.
    EXPECT_EQ(player.GetPath(),
              wxFileName(wxString::FromUTF8(peru::win32::os::executablePath())).GetPath());
    EXPECT_EQ(tool->getPlayerVersion().major, 12);
}

// The shipped player takes "/play" and a path, and plays the path with ffplay
// (here a stand-in on PATH that writes down its arguments).
TEST(CWindowsMediaPlayerToolTest, TheShippedPlayerHandsTheFileToFfplay) {
    lumi_test::CTempFolder folder;
    const std::string record = folder.path("arguments");
    {
        // The inner block closes the stream, so the script is completely written before it is made
        // executable and run.
        std::ofstream fake(folder.path("ffplay"));
        // The script writes one argument per line, which makes a path split at its space visible
        // as two lines.
        fake << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << record << "'\n";
    }
    ASSERT_EQ(0, std::system(("chmod +x '" + folder.path("ffplay") + "'").c_str()));
    const std::string player =
        wxFileName(wxString::FromUTF8(peru::win32::os::executablePath())).GetPath().utf8_string() +
        "/wmplayer";
    // The test folder comes first in PATH, so its ffplay is found before an installed one; the
    // system folders stay for the other commands. The assignment holds for this one command.
    const std::string run = "PATH='" + folder.path("") + ":/usr/bin:/bin' '" + player + "' ";
    // The video need not exist, as the script just notes the path it is given. The space in "a
    // b.avi" checks that the player passes the path on as a single argument.
    ASSERT_EQ(0, std::system((run + "/play '/videos/a b.avi'").c_str()));
    std::ifstream in(record);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ("-autoexit\n-loglevel\nerror\n/videos/a b.avi\n", all);
    // Anything but one file is refused.
    EXPECT_NE(0, std::system((run + "/play 2>/dev/null").c_str()));
}

}  // namespace
}  // namespace med
