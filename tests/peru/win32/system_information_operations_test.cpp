// The system object's questions about the user, the folders, safe names,
// displays, power, the hardware identifier, versions and item ID lists.
#include "peru/win32/system.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "peru/i_const_enum.h"
#include "peru/object_error.h"
#include "peru/uri.h"
#include "peru/win32/os/machine_id.h"
#include "peru/win32/shell_namespace.h"
#include "peru/win32/shell_uri.h"
#include "peru/win32/utf8_text.h"
#include "support/outside_tool.h"
#include "support/pinned_environment.h"
#include "support/temp_folder.h"
#include "zede/izadivaz_ov.h"

namespace peru::win32 {
namespace system_information_operations_test {
namespace {

std::string text(const String& value) { return toUTF8Bytes(value); }
std::string text(const P<IURI>& uri) { return uri ? text(uri->getDescription()) : "<null>"; }
std::string fileURI(const std::string& folder) { return "file://" + folder + "/"; }

std::string trimmed(std::string value) {
    while (!value.empty() && (value.back() == '\n' || value.back() == ' '))
        value.pop_back();
    return value;
}

TEST(CSystemTest, UserNameIsHostAndLoginName) {
    P<CSystem> system = newObject<CSystem>();
    std::string login = trimmed(lumi_test::runTool("id -un").output);
    std::string host = trimmed(lumi_test::runTool("hostname").output);
    ASSERT_FALSE(login.empty());
    EXPECT_EQ(host + "\\" + login, text(system->getUserName()));
}

/// A home folder with its own XDG configuration, pinned for one test.
class CSystemFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = m_folder.path();
        environment.set("HOME", home);
        environment.set("XDG_CONFIG_HOME", home + "/config");
        environment.set("XDG_DATA_HOME", home + "/data");
        std::filesystem::create_directories(home + "/config");
        for (const char* folder :
             {"Desktop", "Docs", "Music", "Pictures", "Public", "config/autostart"})
            std::filesystem::create_directories(home + "/" + folder);
        writeUserDirs("XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                      "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n"
                      "XDG_MUSIC_DIR=\"" +
                      home +
                      "/Music\"\n"
                      "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n"
                      "XDG_VIDEOS_DIR=\"$HOME/Videos\"\n"  // does not exist
                      "XDG_PUBLICSHARE_DIR=\"$HOME/Public\"\n");
    }
    void writeUserDirs(const std::string& content) {
        lumi_test::writeBytes(home + "/config/user-dirs.dirs", content);
    }

    lumi_test::CPinnedEnvironment environment;
    std::string home;
    P<CSystem> system = newObject<CSystem>();

private:
    lumi_test::CTempFolder m_folder;
};

TEST_F(CSystemFoldersTest, FolderIdsFollowTheUserFolders) {
    const struct {
        int32_t id;
        std::string folder;  // below the home folder
    } cases[] = {
        {0, "/Docs"},     {1, "/Music"},  {2, "/Docs"},  // videos missing: documents instead
        {3, "/Pictures"}, {4, "/Docs"},   {5, "/config/autostart"},
        {6, "/Public"},   {8, "/Public"}, {9, ""},  // the home folder
        {10, "/Docs"},                              // no network here
        {12, "/Docs"},                              // unknown ids: documents
        {-1, "/Docs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(fileURI(home + c.folder), text(system->getDocumentsFolder(c.id)));
        // getSpecialFolder answers the shell's form, which leads to the same
        // folder; the public music folder comes in its file form.
        P<IURI> special = system->getSpecialFolder(c.id);
        ASSERT_TRUE(special);
        EXPECT_EQ(c.id == 8 ? "file" : "shellid", text(special).substr(0, text(special).find(':')));
        if (special->isScheme("shellid")) {
            P<CItemIDList> list = shellURIToItemIDList(special.get());
            special = system->getURIFromItemIDList(list.get(), false);
        }
        EXPECT_EQ(fileURI(home + c.folder), text(special));
    }
    EXPECT_EQ(fileURI(home + "/Desktop"), text(system->getDesktopFolder()));
    EXPECT_EQ(fileURI(home + "/data"), text(system->getAppDataFolder()));
    EXPECT_EQ(fileURI(home + "/config"), text(system->getSpecialFolderURI(CSIDL_APPDATA)));
    EXPECT_EQ("<null>", text(system->getSpecialFolderURI(CSIDL_NETWORK)));
}

TEST_F(CSystemFoldersTest, VirtualFoldersAreShellItems) {
    EXPECT_EQ("shellid:/", text(system->getSpecialFolderURI(CSIDL_DESKTOP)));
    P<IURI> trash = system->getSpecialFolderURI(CSIDL_BITBUCKET);
    EXPECT_EQ("shellid:/107472617368/", text(trash));
    EXPECT_TRUE(system->isRecycleBin(trash.get()));
    EXPECT_TRUE(system->isRecycleBin(makeURI(fileURI(home + "/data/Trash/files").c_str()).get()));
    EXPECT_FALSE(system->isRecycleBin(system->getDocumentsFolder(0).get()));
    EXPECT_FALSE(system->isRecycleBin(makeURI("shellid:/ff00/").get()));
    // The computer has no path: getSpecialFolder answers documents.
    EXPECT_EQ("shellid:/10636f6d7075746572/", text(system->getDocumentsFolder(11)));
    EXPECT_EQ(text(system->getSpecialFolder(0)), text(system->getSpecialFolder(11)));
    P<CItemIDList> computer = shellURIToItemIDList(system->getDocumentsFolder(11).get());
    EXPECT_TRUE(system->getPathFromItemIDList(computer.get(), true)->isNull());
    EXPECT_EQ("<null>", text(system->getURIFromItemIDList(computer.get(), false)));
}

TEST_F(CSystemFoldersTest, WithoutUserFoldersDocumentsFallBackToHome) {
    writeUserDirs("");
    EXPECT_EQ(fileURI(home), text(system->getDocumentsFolder(0)));
    EXPECT_EQ(fileURI(home), text(system->getDocumentsFolder(1)));
    EXPECT_EQ("<null>", text(system->getSpecialFolder(0)));
    EXPECT_EQ("<null>", text(system->getSpecialFolder(1)));
    EXPECT_EQ("<null>", text(system->getDesktopFolder()));
}

TEST_F(CSystemFoldersTest, LinksResolveToTheirTargets) {
    std::filesystem::create_directory_symlink(home + "/Music", home + "/tunes");
    lumi_test::writeBytes(home + "/plain.txt", "x");
    P<CItemIDList> link = itemIDListFromPath(home + "/tunes", false);
    P<CItemIDList> target = system->resolveShellLink(link.get(), false);
    ASSERT_TRUE(target);
    EXPECT_EQ(home + "/Music/", text(system->getPathFromItemIDList(target.get(), false)));
    EXPECT_EQ(home + "/tunes/", text(system->getPathFromItemIDList(link.get(), false)));
    EXPECT_EQ(home + "/Music/", text(system->getPathFromItemIDList(link.get(), true)));

    P<CItemIDList> plain = itemIDListFromPath(home + "/plain.txt", false);
    EXPECT_FALSE(system->resolveShellLink(plain.get(), false));
    P<CItemIDList> copy = system->resolveShellLink(plain.get(), true);
    ASSERT_TRUE(copy);
    EXPECT_EQ(plain->getRaw(), copy->getRaw());
    EXPECT_EQ(home + "/plain.txt", text(system->getPathFromItemIDList(plain.get(), true)));
    EXPECT_EQ(fileURI(home) + "plain.txt", text(system->getURIFromItemIDList(plain.get(), true)));
}

TEST(CSystemTest, CurrentWindowsAndTempFolders) {
    P<CSystem> system = newObject<CSystem>();
    char buffer[4096];
    ASSERT_NE(nullptr, getcwd(buffer, sizeof buffer));
    P<IURI> current = system->getCurrentFolder();
    EXPECT_EQ(std::string(buffer) + "/", text(system->uriToPath(current.get(), false)));
    EXPECT_EQ("file:///", text(system->getWindowsFolder()));
}

TEST(CSystemTest, NameChecksReplaceForbiddenCharacters) {
    P<CSystem> system = newObject<CSystem>();
    const String escape{SNull()};
    const struct {
        bool path;
        String input;
        String replacement;
        bool keepDriveColon;
        std::string expected;
    } cases[] = {
        {false, "a/b:c", escape, false, "a%2Fb%3Ac"},
        {false, "x<>\"|?*\\y", "_", false, "x_______y"},
        {false, "tab\there\r\n", "", false, "tabhere"},
        {false, "été: ok", "-", false, "été- ok"},
        {false, String::fromUTF8("a\0b", 3), escape, false, "a%00b"},
        {true, "C:/x/y:z", "_", true, "C:/x/y_z"},
        {true, "/C:/x", "_", true, "/C:/x"},
        {true, "C:/x", "_", false, "C_/x"},
        {true, "a\\b", escape, false, "a%5Cb"},
        {true, "é:/x", "_", true, "é:/x"},  // the drive position counts characters
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(index++);
        String result = c.path ? system->checkPath(c.input, c.replacement, c.keepDriveColon)
                               : system->checkFileName(c.input, c.replacement);
        EXPECT_EQ(c.expected, text(result));
    }
}

TEST(CSystemTest, HardwareIdIsStableAndHidesTheMachineId) {
    P<CSystem> system = newObject<CSystem>();
    P<zede::DIzadivazOv> first = system->getHardwareId();
    P<zede::DIzadivazOv> second = system->getHardwareId();
    std::string id = text(first->getIdentifier());
    EXPECT_EQ(64u, id.size());
    EXPECT_EQ(id, text(second->getIdentifier()));
    std::string machineId = trimmed(lumi_test::readBytes("/etc/machine-id"));
    if (!machineId.empty()) {
        EXPECT_EQ(std::string::npos, id.find(machineId));
        EXPECT_EQ(std::string::npos, text(first->getMachineKey()).find(machineId));
        EXPECT_EQ(64u, text(first->getMachineKey()).size());
    }
    ASSERT_TRUE(first->getProcessorInformation());
    // The first adapter in the sorted order gives the first address.
    P<IConstArray> adapters = system->getNetworkAdapters();
    if (adapters->getCount() == 0) {
        EXPECT_EQ("00-00-00-00-00-00", text(first->getFirstMacAddress()->getDescription()));
    }
}

TEST(CSystemTest, MachineKeyIsTheHmacOfTheApplication) {
    // Python's hmac module judges the digest.
    lumi_test::SToolResult expected = lumi_test::runTool(
        "python3 -c \"import hmac,hashlib;"
        "print(hmac.new(b'0123456789abcdef0123456789abcdef',b'app',hashlib.sha256).hexdigest())\"");
    ASSERT_EQ(0, expected.exitCode);
    EXPECT_EQ(trimmed(expected.output),
              os::deriveApplicationMachineId("0123456789abcdef0123456789abcdef\n", "app"));
    EXPECT_EQ("", os::deriveApplicationMachineId("\n", "app"));
}

TEST(CSystemTest, NoDisplaysWithoutAnXServer) {
    lumi_test::CPinnedEnvironment environment;
    environment.unset("DISPLAY");
    P<CSystem> system = newObject<CSystem>();
    EXPECT_EQ(0, system->getDisplayDevices()->getCount());
}

TEST(CSystemTest, KeepAwakeReportsWhatWasApplied) {
    P<CSystem> system = newObject<CSystem>();
    EXPECT_TRUE(system->keepAwake(0));
    EXPECT_TRUE(system->keepAwake(1));
    // A one-time nudge has no counterpart and is not claimed.
    EXPECT_FALSE(system->keepAwake(8));
    // Continuous: applied only when logind grants the lock; ending it works.
    system->keepAwake(2 | 4 | 8);
    EXPECT_TRUE(system->keepAwake(2));
}

TEST(CSystemTest, ModuleVersionsAndVersionTests) {
    P<CSystem> system = newObject<CSystem>();
    EXPECT_EQ(0x60000, system->getDllVersion("shell32.dll"));
    EXPECT_EQ(0x60000, system->getShell32Version());
    EXPECT_TRUE(system->isShell32VersionAtLeast(5, 0));
    EXPECT_FALSE(system->isShell32VersionAtLeast(6, 1));
    EXPECT_EQ(0, system->getDllVersion("comctl32.dll"));
    EXPECT_EQ(0x40000, system->getComctl32Version());
    EXPECT_FALSE(system->isComctl32VersionAtLeast(4, 71));
    EXPECT_TRUE(system->isShlwapiVersionAtLeast(4, 0));
    EXPECT_TRUE(system->isWindowsNT());
    EXPECT_TRUE(system->isAtLeastWindows8());
    EXPECT_TRUE(system->isAtLeastWindows2000Or98());
    EXPECT_FALSE(system->isWindowsXP());
    SOSVersion version;
    system->getOSVersion(version);
    EXPECT_EQ(6u, version.major);
    EXPECT_EQ(2u, version.minor);
    EXPECT_EQ(2u, version.platformId);
    EXPECT_TRUE(version.isNT);
    EXPECT_EQ(text(system->getOSDescription()), text(version.description));
}

TEST(CSystemTest, SplitsAndCopiesItemIDLists) {
    P<CSystem> system = newObject<CSystem>();
    CItemIDList list;
    list.appendItem({1, 2});
    list.appendItem({3});
    P<CItemIDList> last;
    P<CItemIDList> parent = system->splitItemIDList(&list, &last);
    ASSERT_EQ(1, parent->getItemCount());
    EXPECT_EQ(CItemIDList::Bytes({1, 2}), parent->getItemData(0));
    ASSERT_EQ(1, last->getItemCount());
    EXPECT_EQ(CItemIDList::Bytes({3}), last->getItemData(0));

    CItemIDList one;
    one.appendItem({7});
    parent = system->splitItemIDList(&one, &last);
    EXPECT_TRUE(parent->isEmpty());
    EXPECT_EQ(1, last->getItemCount());

    const uint8_t empty[] = {0, 0};
    CItemIDList desktop(empty, sizeof empty);
    parent = system->splitItemIDList(&desktop, &last);
    EXPECT_TRUE(parent->isEmpty());
    EXPECT_TRUE(last->isEmpty());

    P<CItemIDList> copy = system->copyItemIDList(&list);
    EXPECT_EQ(list.getRaw(), copy->getRaw());
    EXPECT_NE(&list, copy.get());
}

TEST(CSystemTest, ShellOpenNeverRunsTheTarget) {
    lumi_test::CTempFolder folder;
    std::string marker = folder.path("ran");
    folder.write("run.sh", "#!/bin/sh\ntouch '" + marker + "'\n");
    std::filesystem::permissions(folder.path("run.sh"), std::filesystem::perms::owner_all);
    P<CSystem> system = newObject<CSystem>();
    system->shellOpen(folder.uri("run.sh").get());
    system->shellOpen(makeURI("javascript:alert(1)").get());
    system->shellOpen(nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(folder.exists("ran"));
}

}  // namespace
}  // namespace system_information_operations_test
}  // namespace peru::win32
