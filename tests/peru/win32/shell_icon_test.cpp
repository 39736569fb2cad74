// Tests of the icons of files, folders and shell items: the theme icon each
// kind of item gets from a fixture icon theme, through the free function,
// the file objects, the shell folder and both folder cursors; and of the
// cursors' sub-cursors.
#include "peru/win32/shell_icon.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/i_icon_factory.h"
#include "peru/uri.h"
#include "peru/win32/desktop_data_fixture.h"
#include "peru/win32/desktop_file_object.h"
#include "peru/win32/file_system.h"
#include "peru/win32/file_system_folder_cursor.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/i_win32_icon.h"
#include "peru/win32/icon_handle_table.h"
#include "peru/win32/shell_folder.h"
#include "peru/win32/shell_folder_cursor.h"
#include "peru/win32/shell_namespace.h"
#include "peru/win32/shell_uri.h"
#include "peru/win32/utf8_text.h"
#include "peru/win32/win32_types.h"
#include "support/error_text.h"
#include "support/temp_folder.h"

namespace peru::win32 {
namespace shell_icon_test {
namespace {

// The icon shows the fixture theme's icon `name` (each has its own colour).
::testing::AssertionResult showsThemeIcon(const P<IIcon>& icon, const std::string& name) {
    // Checked first because the icon is dereferenced below; a null icon becomes a readable failure
    // instead of a crash.
    if (!icon)
        return ::testing::AssertionFailure() << "no icon, expected " << name;
    const auto& icons = test::fixtureIcons();
    for (size_t i = 0; i < icons.size(); ++i) {
        if (name != icons[i].name)
            continue;
        // The index of the name also selects the colour, so both come from the same entry of the
        // fixture list.
        auto pixels = dynamic_cast<IWin32Icon*>(icon.get())->getPixels();
        const test::SColour c = test::iconColour(i);
        // One pixel is enough, as the icons differ in colour. Four bytes make a pixel, in the
        // order blue, green, red and a fourth that is not compared; the size is tested first so
        // that an empty image is not read.
        if (pixels->bgra.size() < 4 || pixels->bgra[0] != c.blue || pixels->bgra[1] != c.green ||
            pixels->bgra[2] != c.red)
            return ::testing::AssertionFailure() << "not the icon " << name;
        return ::testing::AssertionSuccess();
    }
    // Reached when a test names an icon the fixture lacks, which keeps a misspelt name from
    // passing.
    return ::testing::AssertionFailure() << "no fixture icon " << name;
}

class CShellIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::pinDesktopData();
        // The three entries sort as "folder", "notes.txt", "photo.lph". The cursor test counts on
        // the first two coming in this order.
        std::filesystem::create_directory(temp.path("folder"));
        temp.write("folder/inner.txt", "inner\n");
        temp.write("notes.txt", "words\n");
        // The contents are plain text although the photo icon is expected, so the kind has to come
        // from the name's ending.
        temp.write("photo.lph", "not really a photo");
    }
    // The folder flag is handed on to toFileURI; the test states the kind, and nothing is looked
    // up on disk here.
    P<IURI> uri(const std::string& name, bool folder = false) {
        return toFileURI(temp.path(name), folder);
    }
    lumi_test::CTempFolder temp;
    P<CFileSystem> fileSystem = newObject<CFileSystem>();
};

TEST_F(CShellIconTest, EachKindOfItemGetsItsThemeIcon) {
    const struct {
        const char* uri;  // a temp entry, or a whole URI text when it has a ":"
        bool folder;
        bool open;
        const char* icon;
    } cases[] = {
        {"folder", true, false, "folder"},
        {"folder", true, true, "folder-open"},
        {"notes.txt", false, false, "text-x-generic"},
        {"photo.lph", false, false, "image-x-lumi-photo"},
        {"shellid:/", true, false, "user-desktop"},
        {"shellid:/107472617368/", true, false, "user-trash"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(i);
        const std::string text = c.uri;
        // A colon marks a whole URI, for which the folder flag is not used. The plain entry names
        // contain none.
        P<IURI> item = text.find(':') != std::string::npos ? makeURI(fromUTF8Bytes(text))
                                                           : uri(text, c.folder);
        // The same icon is asked for in three ways: by the free function, by the file object and,
        // further down, by loading the icon URI through the factory.
        EXPECT_TRUE(showsThemeIcon(getShellIconForURI(item.get(), c.open), c.icon));
        EXPECT_TRUE(showsThemeIcon(fileSystem->getFileObject(item.get())->getIcon(c.open), c.icon));
        // The icon URI names the same icon, for callers that cache by URI.
        P<IURI> iconURI = fileSystem->getFileObject(item.get())->getIconURI(c.open);
        ASSERT_TRUE(iconURI);
        EXPECT_TRUE(iconURI->isScheme(u"winsysicon"));
        EXPECT_TRUE(showsThemeIcon(getIconFactory()->loadIcon(iconURI.get()), c.icon));
        // Both sources must give the same text, or a cache keyed by URI would hold one icon twice.
        EXPECT_EQ(iconURI->getDescription(),
                  getShellIconURIForURI(item.get(), c.open)->getDescription());
    }
}

TEST_F(CShellIconTest, ItemsWithoutIconAnswerNull) {
    // The file does not exist, so there is no kind to choose an icon for; the answer is null and
    // not a generic icon.
    EXPECT_FALSE(getShellIconForURI(uri("missing.txt").get(), false));
    EXPECT_FALSE(getShellIconForURI(makeURI(String("registry:HKEY_CURRENT_USER/x")).get(), false));
    EXPECT_FALSE(getShellIconForURI(makeURI(String("shellid:/99/")).get(), false));
    EXPECT_FALSE(getShellIconForURI(nullptr, false));
    EXPECT_FALSE(getShellIconURIForURI(uri("missing.txt").get(), false));
    EXPECT_FALSE(getShellIconURIForURI(nullptr, false));
    CItemIDList unknown;
    // An item of an unknown kind gets no icon, while the empty list below is valid: it stands for
    // the desktop.
    unknown.appendItem({0x99});
    EXPECT_FALSE(CShellFolder::getShellIcon(unknown, false));
    EXPECT_TRUE(showsThemeIcon(CShellFolder::getShellIcon(CItemIDList(), false), "user-desktop"));
}

TEST_F(CShellIconTest, FileObjectsKeepTheirIconsAndKnowTheirKind) {
    P<IFileObject> file = fileSystem->getFileObject(uri("notes.txt").get());
    // Both results stay alive until the comparison is done, so equal addresses mean one kept icon
    // and not memory used again.
    EXPECT_EQ(file->getIcon(false).get(), file->getIcon(false).get());

    P<CDesktopFileObject> desktop = newObject<CDesktopFileObject>();
    EXPECT_EQ(kFileObjectFolder, desktop->getKind());
    EXPECT_TRUE(desktop->hasSubFolders());
    EXPECT_TRUE(desktop->isFileSystemAncestor());

    P<IFileObject> trash =
        fileSystem->getFileObject(makeURI(String("shellid:/107472617368/")).get());
    EXPECT_EQ(kFileObjectFolder, trash->getKind());
    // The trash counts as a folder but does not lead down to file system paths, while the computer
    // item below does.
    EXPECT_FALSE(trash->isFileSystemAncestor());
    P<IFileObject> computer =
        fileSystem->getFileObject(makeURI(String("shellid:/10636f6d7075746572/")).get());
    EXPECT_TRUE(computer->isFileSystemAncestor());

    // The file is addressed through its item list here, so the object is built from a shell URI
    // and must still know that it is a plain file.
    P<IFileObject> shellFile = fileSystem->getFileObject(
        itemIDListToShellURI(*itemIDListFromPath(temp.path("notes.txt"), false), false).get());
    EXPECT_EQ(kFileObjectFile, shellFile->getKind());
    EXPECT_FALSE(shellFile->isFileSystemAncestor());
    EXPECT_TRUE(showsThemeIcon(shellFile->getIcon(false), "text-x-generic"));
    // The icon is kept by objects made from shell URIs too, not only by those made from file URIs.
    EXPECT_EQ(shellFile->getIcon(false).get(), shellFile->getIcon(false).get());
}

TEST_F(CShellIconTest, ShellFoldersAnswerAttributesAndIconFiles) {
    temp.write(".hidden", "");
    ::chmod(temp.path("notes.txt").c_str(), 0444);
    P<CShellFolder> folder = newObject<CShellFolder>(*itemIDListFromPath(temp.path(""), true));
    // Item lists are made anew from the name on each call, so the checks below do not depend on a
    // shared list.
    auto item = [&](const char* name) { return folder->parseDisplayName(String(name)); };
    // The mask with all bits set asks for every attribute, so the equality checks also show that
    // no further flag is reported.
    const uint32_t all = 0xFFFFFFFF;
    // The sub-folder flag is set although "folder" holds nothing but a file, so it does not prove
    // that a sub-folder exists.
    EXPECT_EQ(SFGAO_FILESYSTEM | SFGAO_FOLDER | SFGAO_FILESYSANCESTOR | SFGAO_HASSUBFOLDER,
              folder->getAttributesOf(*item("folder"), all));
    // The read-only flag follows from the mode 0444 set above, which leaves no write permission.
    EXPECT_EQ(SFGAO_FILESYSTEM | SFGAO_READONLY, folder->getAttributesOf(*item("notes.txt"), all));
    EXPECT_EQ(SFGAO_HIDDEN, folder->getAttributesOf(*item(".hidden"), SFGAO_HIDDEN));
    // Only attributes named in the mask may be answered; the file is no folder, so nothing
    // remains.
    EXPECT_EQ(0u, folder->getAttributesOf(*item("notes.txt"), SFGAO_FOLDER));

    P<CShellFolder> desktop = newObject<CShellFolder>(CItemIDList());
    CItemIDList trash;
    trash.appendItem(makeShellItem(EShellItemKind::kPlace, "trash"));
    // The file system flags are absent, although all bits were asked for: the trash is a folder of
    // the shell only.
    EXPECT_EQ(SFGAO_FOLDER | SFGAO_HASSUBFOLDER, desktop->getAttributesOf(trash, all));
    // An empty list names no item inside the folder, so the call raises an error and does not
    // answer for the folder itself.
    EXPECT_THROW(desktop->getAttributesOf(CItemIDList(), all), CError);

    String file;
    // Starts at 7 so that the 0 expected below can only have been written by the call.
    int32_t index = 7;
    ASSERT_TRUE(folder->getIconLocation(*item("folder"), true, file, index));
    EXPECT_EQ(0, index);
    EXPECT_EQ("folder-open.png", std::filesystem::path(toUTF8Bytes(file)).filename().string());
    // Repeated calls must give one index, while the open and the closed folder must differ, or a
    // caller that keeps images by index would show the wrong one.
    EXPECT_EQ(folder->getIconIndexOf(*item("folder"), true),
              folder->getIconIndexOf(*item("folder"), true));
    EXPECT_NE(folder->getIconIndexOf(*item("folder"), true),
              folder->getIconIndexOf(*item("folder"), false));
}

TEST_F(CShellIconTest, CursorsGiveIconsAndSubCursorsOfFolders) {
    // Both cursor classes run through the same steps, since callers use them through one
    // interface.
    for (bool shell : {false, true}) {
        SCOPED_TRACE(shell ? "shell cursor" : "folder cursor");
        P<IURI> folderURI = uri("", true);
        P<IFileObjectCursor> cursor =
            shell ? P<IFileObjectCursor>(newObject<CShellFolderCursor>(folderURI.get()))
                  : P<IFileObjectCursor>(
                        newObject<CFileSystemFolderCursor>(folderURI.get(), String(SNull())));
        ASSERT_TRUE(cursor->moveToNext());  // "folder"
        EXPECT_TRUE(showsThemeIcon(cursor->getIcon(true), "folder-open"));
        EXPECT_TRUE(showsThemeIcon(cursor->getIcon(false), "folder"));
        EXPECT_TRUE(showsThemeIcon(getIconFactory()->loadIcon(cursor->getIconURI(true).get()),
                                   "folder-open"));
        // The sub-cursor is made from the entry the cursor stands on and moves on its own; the
        // outer cursor still goes on to "notes.txt" afterwards.
        P<IFileObjectCursor> inner = cursor->createCursor();
        ASSERT_TRUE(inner->moveToNext());
        EXPECT_EQ(String("inner.txt"), inner->getURI()->getFileName());
        // "inner.txt" is the only entry, so the second move has to report the end.
        EXPECT_FALSE(inner->moveToNext());
        ASSERT_TRUE(cursor->moveToNext());  // "notes.txt"
        EXPECT_TRUE(showsThemeIcon(cursor->getIcon(false), "text-x-generic"));
        // On a file both cursors refuse a sub-cursor. The message is compared for the folder
        // cursor only; for the shell cursor the error type is enough.
        if (!shell) {
            EXPECT_EQ("The file object is not a folder.",
                      toUTF8Bytes(lumi_test::errorTextOf<CError>([&] { cursor->createCursor(); })));
        } else {
            EXPECT_THROW(cursor->createCursor(), CError);
        }
    }
}

}  // namespace
}  // namespace shell_icon_test
}  // namespace peru::win32
