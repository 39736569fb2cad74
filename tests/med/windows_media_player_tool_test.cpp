// The player tool over a machine hive of the test's own.
#include "med/windows_media_player_tool.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace med {
namespace {

// Checks what the player tool reports from its registry key, with each test opening a hive file of
// its choosing. The path is read from the key's default value and the version from the value named
// "Version". The first test writes a key through one hive, commits it, and lets the tool read the
// same file through a second hive. The other two point the tool at a folder where nothing was
// written and at the settings shipped with the program.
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
        lumi_test::CTempFolder folder;
        peru::win32::CRegistryHive hive(folder.path("HKLM.xml"), false);
        CRegistryKey key(hive, kAppPaths);
        // A null skips the call, so the value is absent from the key, which is not the same case
        // as an empty text.
        if (c.path)
            key.setValue("", wxString(c.path));
        if (c.version)
            key.setValue("Version", wxString(c.version));
        // The tool gets a hive of its own on the same path, so the values must be committed before
        // that hive is opened.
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
    // With no player path there is nothing to start, and play has to say so by returning false.
    EXPECT_FALSE(tool->play(wxFileName(folder.path("movie.wmv"))));
}

TEST(CWindowsMediaPlayerToolTest, ShippedMachineSettingsNameAPlayer) {
    auto tool = peru::newObject<CWindowsMediaPlayerTool>(CRegistryKey(
        peru::win32::CRegistryHive(std::string(LUMI_PROGRAM_DATA_DIR) + "/HKLM.xml", true),
        kAppPaths));
    EXPECT_EQ(tool->getPlayerPath().GetFullPath(), "/usr/bin/ffplay");
    EXPECT_EQ(tool->getPlayerVersion().major, 12);
}

}  // namespace
}  // namespace med
