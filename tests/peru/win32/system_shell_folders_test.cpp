// The system object binds item ID lists to shell folders and items: folders
// and files of a fixture home folder, the virtual places, lists that lead
// nowhere, and items whose paths are gone.
#include "peru/win32/system.h"

#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "peru/win32/shell_namespace.h"
#include "peru/win32/utf8_text.h"
#include "peru/win32/win32_types.h"
#include "support/pinned_environment.h"
#include "support/temp_folder.h"

namespace peru::win32 {
namespace system_shell_folders_test {
namespace {

std::string text(const String& value) { return toUTF8Bytes(value); }

class CSystemShellFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = m_folder.path();
        environment.set("HOME", home);
        environment.set("XDG_CONFIG_HOME", home + "/config");
        environment.set("XDG_DATA_HOME", home + "/data");
        std::filesystem::create_directories(home + "/Docs");
        lumi_test::writeBytes(home + "/Docs/a.txt", "abc");
    }

    lumi_test::CPinnedEnvironment environment;
    std::string home;
    P<CSystem> system = newObject<CSystem>();

private:
    lumi_test::CTempFolder m_folder;
};

TEST_F(CSystemShellFoldersTest, BindsFoldersParentsAndItems) {
    P<CShellFolder> desktop = system->getDesktopShellFolder();
    ASSERT_TRUE(desktop);
    EXPECT_EQ(SShellLocation::EKind::kDesktop, desktop->getLocation().kind);
    EXPECT_FALSE(desktop->enumObjects().empty());

    P<CItemIDList> docs = itemIDListFromPath(home + "/Docs", true);
    P<CShellFolder> folder = system->bindToObject(docs.get());
    ASSERT_TRUE(folder);
    EXPECT_EQ(home + "/Docs", folder->getLocation().path);
    ASSERT_EQ(1u, folder->enumObjects().size());

    P<CItemIDList> file = itemIDListFromPath(home + "/Docs/a.txt", false);
    EXPECT_FALSE(system->bindToObject(file.get()));  // a file is no folder
    P<CItemIDList> last;
    P<CShellFolder> parent = system->bindToParent(file.get(), &last);
    ASSERT_TRUE(parent);
    EXPECT_EQ(home + "/Docs", parent->getLocation().path);
    ASSERT_TRUE(last);
    EXPECT_EQ(1, last->getItemCount());
    EXPECT_EQ("a.txt", text(parent->getDisplayNameOf(*last, false)));

    P<IFileObject> item = system->getUIObjectOf(file.get());
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isFile());
    EXPECT_EQ(3, item->getSize());
    EXPECT_EQ("a.txt", text(item->getDisplayName()));
    EXPECT_EQ("file://" + home + "/Docs/a.txt", text(item->getURI()->getDescription()));
}

TEST_F(CSystemShellFoldersTest, VirtualPlacesBindWithoutPaths) {
    P<CItemIDList> trash = getSpecialFolderItemIDList(CSIDL_BITBUCKET);
    ASSERT_TRUE(trash);
    P<CShellFolder> folder = system->bindToObject(trash.get());
    ASSERT_TRUE(folder);
    EXPECT_EQ(SShellLocation::EKind::kTrash, folder->getLocation().kind);
    P<IFileObject> item = system->getUIObjectOf(trash.get());
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isFolder());
    EXPECT_EQ("shellid", text(item->getURI()->getDescription()).substr(0, 7));

    // The desktop is the root: it binds, but is no item of a folder.
    const uint8_t empty[] = {0, 0};
    CItemIDList desktop(empty, sizeof empty);
    EXPECT_TRUE(system->bindToObject(&desktop));
    EXPECT_TRUE(system->bindToObject(nullptr));
    EXPECT_FALSE(system->getUIObjectOf(&desktop));
    EXPECT_FALSE(system->getUIObjectOf(nullptr));
}

TEST_F(CSystemShellFoldersTest, ListsThatLeadNowhereGiveNull) {
    CItemIDList unknown;
    unknown.appendItem({0xff, 'x'});
    P<CItemIDList> last = newObject<CItemIDList>();
    EXPECT_FALSE(system->bindToObject(&unknown));
    EXPECT_FALSE(system->getUIObjectOf(&unknown));

    P<CItemIDList> file = itemIDListFromPath(home + "/Docs/a.txt", false);
    std::filesystem::remove(home + "/Docs/a.txt");
    EXPECT_FALSE(system->getUIObjectOf(file.get()));  // the item is gone
    std::filesystem::remove(home + "/Docs");
    EXPECT_FALSE(system->bindToObject(itemIDListFromPath(home + "/Docs", true).get()));
    EXPECT_FALSE(system->bindToParent(file.get(), &last));
    EXPECT_FALSE(last);  // nothing handed out for a parent that did not bind
}

TEST_F(CSystemShellFoldersTest, ShellMemoryIsUsableAndFreeingNullIsHarmless) {
    void* block = system->allocShellMemory(64);
    ASSERT_NE(nullptr, block);
    std::memset(block, 0xab, 64);
    system->freeShellMemory(block);
    system->freeShellMemory(nullptr);
}

}  // namespace
}  // namespace system_shell_folders_test
}  // namespace peru::win32
