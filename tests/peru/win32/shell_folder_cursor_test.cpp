// Tests of the shell folder cursor over a pinned home folder: the desktop
// (home, user folders, computer, trash), a folder with a path, the mounted
// volumes and the trash with items trashed through our own file system.
#include "peru/win32/shell_folder_cursor.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gio/gio.h>
#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/uri.h"
#include "peru/uri_error.h"
#include "peru/win32/file_system.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/shell_namespace.h"
#include "peru/win32/shell_uri.h"
#include "peru/win32/utf8_text.h"
#include "support/pinned_home.h"

namespace peru::win32 {
namespace shell_folder_cursor_test {
namespace {

namespace fs = std::filesystem;

// Walks shell folder cursors over a small home folder and compares the names, URIs and flags they
// give. The fixture fills the pinned home with files, folders, a link and a list of user folders.
// Each test then opens a cursor by URI, and most run it to its end, collecting what each position
// showed. Where a plain folder cursor, the volume ids or a second address of the same folder
// exist, the results are checked against them. The trash test also puts real items into the trash,
// so it depends on GLib using the pinned folders.
std::string textOf(const P<IURI>& uri) { return toUTF8Bytes(uri->getDescription()); }

P<IURI> uriOf(const std::string& text) { return makeURI(fromUTF8Bytes(text)); }

// A copy of what the cursor showed at one position, since the cursor itself answers only for its
// current entry.
struct SSeen {
    std::string name;
    std::string uri;
    bool folder;
    bool link;
};

// A cursor starts before its first entry, so moveToNext comes before the first read. The walk uses
// the cursor up; a second pass needs a new one. The caller keeps ownership, and a temporary passed
// in lives until the call has returned.
std::vector<SSeen> walk(IFileObjectCursor* cursor) {
    std::vector<SSeen> seen;
    while (cursor->moveToNext()) {
        seen.push_back({toUTF8Bytes(cursor->getFileObject()->getDisplayName()),
                        textOf(cursor->getURI()), cursor->isFolder(), cursor->isLink()});
    }
    return seen;
}

std::vector<std::string> namesOf(const std::vector<SSeen>& seen) {
    std::vector<std::string> names;
    for (const SSeen& item : seen)
        names.push_back(item.name);
    return names;
}

class CShellFolderCursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Together with ".config" and ".local", which come with the pinned home, these entries
        // make the eight that the tests below count.
        fs::create_directories(temp.home("Documents"));
        fs::create_directories(temp.home("sub"));
        std::ofstream(temp.home("b.txt")) << "bb";
        std::ofstream(temp.home("A.txt")) << "a";
        std::ofstream(temp.home(".hidden")) << "h";
        // The target is relative, so it is resolved from the folder that holds the link.
        fs::create_directory_symlink("sub", temp.home("link"));
        // The desktop is set to the home folder itself, and the music folder names a path that is
        // never created; both are cases the desktop listing has to leave out. The unnamed stream
        // is closed at the end of the statement, so the list is on disk before a cursor reads it.
        std::ofstream(temp.configHome() + "/user-dirs.dirs")
            << "# written by the test\n"
               "XDG_DESKTOP_DIR=\"$HOME/\"\n"
               "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n"
               "XDG_MUSIC_DIR=\"$HOME/Missing\"\n";
    }

    P<IFileObjectCursor> cursorOver(const std::string& uri) {
        return fileSystem->createShellFolderCursor(uriOf(uri).get());
    }

    // Declared before fileSystem, so the home is pinned before the file system object is made and
    // released after it.
    lumi_test::CPinnedHome temp;
    P<CFileSystem> fileSystem = newObject<CFileSystem>();
};

TEST_F(CShellFolderCursorTest, DesktopListsHomeUserFoldersComputerAndTrash) {
    std::vector<SSeen> seen = walk(cursorOver("shellid:/").get());
    // The items are reached by index below, so a wrong count has to end the test here.
    ASSERT_EQ(4u, seen.size());
    // Home appears once although it is also the desktop folder, and the missing music folder does
    // not appear.
    EXPECT_EQ((std::vector<std::string>{"Home", "Documents", "Computer", "Trash"}), namesOf(seen));
    EXPECT_EQ(textOf(toFileURI(temp.home(), true)), seen[0].uri);
    EXPECT_EQ(textOf(toFileURI(temp.home("Documents"), true)), seen[1].uri);
    for (size_t i = 2; i < 4; ++i) {
        // rfind with position 0 tests for a prefix: it answers 0 only if the URI begins with
        // "shellid:/". Computer and trash have no file path, so they keep a shell URI, whereas the
        // first two items have file URIs.
        EXPECT_EQ(0u, seen[i].uri.rfind("shellid:/", 0)) << seen[i].uri;
        EXPECT_EQ('/', seen[i].uri.back());
    }
    for (const SSeen& item : seen)
        EXPECT_TRUE(item.folder) << item.name;
    EXPECT_EQ(String("shellid:/"), fileSystem->getRootObjects()->get(0)->getDescription());
}

TEST_F(CShellFolderCursorTest, HomeListsTheFixtureEntriesLikeTheFolderCursor) {
    P<IURI> home = toFileURI(temp.home(), true);
    std::vector<SSeen> seen = walk(fileSystem->createShellFolderCursor(home.get()).get());
    // Names are ordered without regard to case, with files and folders mixed: "b.txt" comes before
    // "Documents". Hidden entries are listed too.
    EXPECT_EQ((std::vector<std::string>{".config", ".hidden", ".local", "A.txt", "b.txt",
                                        "Documents", "link", "sub"}),
              namesOf(seen));
    std::vector<SSeen> plain = walk(fileSystem->createFolderCursor(home.get(), String()).get());
    // Guards the loop, which reads both lists with one index.
    ASSERT_EQ(plain.size(), seen.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(plain[i].uri, seen[i].uri);
        EXPECT_EQ(plain[i].folder, seen[i].folder);
        EXPECT_EQ(plain[i].link, seen[i].link);
    }
    EXPECT_TRUE(seen[6].link && seen[6].folder);  // "link" names the folder "sub"
    EXPECT_FALSE(seen[7].link);

    // A file object taken from the cursor outlives its moves.
    P<IFileObjectCursor> cursor = fileSystem->createShellFolderCursor(home.get());
    ASSERT_TRUE(cursor->moveToNext());
    P<IFileObject> first = cursor->getFileObject();
    ASSERT_TRUE(cursor->moveToNext());
    // The cursor now stands on ".hidden", yet the object taken earlier must still describe
    // ".config".
    EXPECT_EQ(String(".config"), first->getDisplayName());
    EXPECT_TRUE(first->isHidden());
}

TEST_F(CShellFolderCursorTest, ShellURIOfAFolderListsTheSameEntries) {
    P<IFileObjectCursor> desktop = cursorOver("shellid:/");
    ASSERT_TRUE(desktop->moveToNext());  // Home
    P<IFileObject> home = desktop->getFileObject();
    // The desktop's items are addressed by "shellid" URIs as well.
    P<CItemIDList> list = itemIDListFromURI(home->getURI().get());
    // The item list of the home folder is turned into a shell URI, so the same folder is opened by
    // a second kind of address.
    std::vector<SSeen> byShell = walk(cursorOver(textOf(itemIDListToShellURI(*list, true))).get());
    std::vector<SSeen> byFile =
        walk(fileSystem->createShellFolderCursor(home->getURI().get()).get());
    EXPECT_EQ(namesOf(byFile), namesOf(byShell));
    // The fixed count keeps the comparison from passing when both walks come back empty.
    EXPECT_EQ(8u, byShell.size());
}

TEST_F(CShellFolderCursorTest, ComputerListsTheMountedVolumes) {
    P<IFileObjectCursor> desktop = cursorOver("shellid:/");
    // The URI is taken from the desktop listing by name, so the test does not spell out how the
    // item is encoded.
    std::string computer;
    while (desktop->moveToNext()) {
        if (desktop->getFileObject()->getDisplayName() == String("Computer"))
            computer = textOf(desktop->getURI());
    }
    ASSERT_FALSE(computer.empty());
    std::vector<SSeen> volumes = walk(cursorOver(computer).get());
    bool root = false;
    for (const SSeen& volume : volumes) {
        EXPECT_TRUE(volume.folder) << volume.uri;
        EXPECT_EQ(0u, volume.uri.rfind("file:///", 0)) << volume.uri;
        // Which volumes exist depends on the machine; only the root is expected everywhere, so the
        // loop merely notes that it came by.
        root = root || volume.uri == "file:///";
    }
    EXPECT_TRUE(root);
    // Every volume is an id of the file system as well.
    EXPECT_EQ(fileSystem->getVolumeIds(String("file"))->getCount(),
              static_cast<int32_t>(volumes.size()));
}

TEST_F(CShellFolderCursorTest, TrashListsTrashedItemsByTheirOriginalNames) {
    // GLib keeps the home and data folders it read first in the process.
    if (std::string(g_get_user_data_dir()) != temp.dataHome() ||
        std::string(g_get_home_dir()) != temp.home()) {
        // With other folders cached by GLib, the items would end up in a trash that is not below
        // temp.dataHome(), and the listing would not match.
        GTEST_SKIP() << "GLib read the user's folders before this test pinned them";
    }
    // The blank and the percent sign need escaping in a URI, and the next name is not ASCII; all
    // must come back unchanged as display names.
    std::ofstream(temp.home("a b%.txt")) << "1";
    std::ofstream(temp.home("\xC3\xA9t\xC3\xA9.txt")) << "22";
    fs::create_directories(temp.home("old/inner"));
    ASSERT_TRUE(fileSystem->deleteFile(toFileURI(temp.home("a b%.txt"), false).get(), true));
    ASSERT_TRUE(
        fileSystem->deleteFile(toFileURI(temp.home("\xC3\xA9t\xC3\xA9.txt"), false).get(), true));
    ASSERT_TRUE(fileSystem->deleteFolderTree(toFileURI(temp.home("old"), true).get(), true));
    // A second file of the same name is trashed. Both must keep "a b%.txt" as their display name,
    // although two files in one trash folder cannot share a stored name.
    std::ofstream(temp.home("a b%.txt")) << "again";
    ASSERT_TRUE(fileSystem->deleteFile(toFileURI(temp.home("a b%.txt"), false).get(), true));
    // Entries without their other half are no items.
    std::ofstream(temp.dataHome() + "/Trash/files/orphan") << "o";
    std::ofstream(temp.dataHome() + "/Trash/info/ghost.trashinfo")
        << "[Trash Info]\nPath=/nowhere/ghost\nDeletionDate=2026-01-01T00:00:00\n";

    // The trash: a place item (0x10) named "trash".
    std::vector<SSeen> seen = walk(cursorOver("shellid:/107472617368/").get());
    std::vector<std::string> names = namesOf(seen);
    // The order of the trash is not part of the test. Sorting by bytes puts the name that starts
    // with 0xC3 after "old".
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{"a b%.txt", "a b%.txt", "old", "\xC3\xA9t\xC3\xA9.txt"}),
              names);
    for (const SSeen& item : seen) {
        // "old" is the only folder trashed directly; its "inner" went along with it and is no item
        // of its own.
        EXPECT_EQ(item.name == "old", item.folder);
        // The URI leads to the stored file in the trash, not to the place it was deleted from.
        EXPECT_NE(std::string::npos, item.uri.find("/Trash/files/")) << item.uri;
    }
}

TEST_F(CShellFolderCursorTest, RefusesFilesAndForeignSchemes) {
    // An existing file is refused as well: the cursor needs a folder, not just a valid path.
    EXPECT_THROW(fileSystem->createShellFolderCursor(toFileURI(temp.home("b.txt"), false).get()),
                 CError);
    EXPECT_THROW(fileSystem->createShellFolderCursor(uriOf("registry:HKEY_CURRENT_USER/x").get()),
                 CURITypeNotSupportedError);
}

}  // namespace
}  // namespace shell_folder_cursor_test
}  // namespace peru::win32
