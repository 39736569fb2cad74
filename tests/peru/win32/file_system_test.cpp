// Tests of the local file system: copies that are cancelled, refused or
// fail, deletes (links in a tree are removed, not followed), folder
// creation, file objects, folder cursors, volumes, the watch of the mount
// table, and a move across two file systems through the manager.
#include "peru/win32/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <glib.h>
#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/file_error.h"
#include "peru/file_system_manager.h"
#include "peru/i_icon_factory.h"
#include "peru/method_not_implemented_error.h"
#include "peru/object_error.h"
#include "peru/pathes.h"
#include "peru/uri.h"
#include "peru/uri_error.h"
#include "peru/win32/file_system_folder_cursor.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/utf8_text.h"
#include "support/main_loop.h"
#include "support/temp_folder.h"

namespace peru::win32 {
namespace {

namespace fs = std::filesystem;

// A listener that can cancel a copy at a chosen report. It also keeps the number of calls and the
// last figures, so that a test can see how far the copy came.
class CStopAtCall : public CObject, public virtual IFileCopyListener {
public:
    explicit CStopAtCall(int stopAt) : m_stopAt(stopAt) {}
    bool onCopyProgress(int64_t done, int64_t total) override {
        lastDone = done;
        lastTotal = total;
        // Counts first and then compares. With a limit of 2 the first call gives 1 < 2 and goes
        // on; the second gives 2 < 2, false, and cancels.
        return ++calls < m_stopAt;
    }
    int calls = 0;
    int64_t lastDone = 0;
    int64_t lastTotal = 0;

private:
    int m_stopAt;
};

// Lists one level, with a subfolder as one name. The order of a directory_iterator is unspecified,
// so callers may rely on the number of names but not on their sequence.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// GoogleTest makes a new fixture for each test, so each starts with its own folder and its own
// CFileSystem. Members go in reverse order: the file system is released before the folder.
class CFileSystemTest : public ::testing::Test {
protected:
    lumi_test::CTempFolder temp;
    P<CFileSystem> fileSystem = newObject<CFileSystem>();
};

TEST_F(CFileSystemTest, CopyReportsProgressAndACancelLeavesNothingBehind) {
    // 3145745 bytes. The odd 17 bytes make the last block a partial one for any even block size.
    std::string data(3 * 1024 * 1024 + 17, 'd');
    temp.write("src", data);
    // A limit meant to lie beyond the number of reports, so this copy runs to its end.
    P<CStopAtCall> all = newObject<CStopAtCall>(1000);
    fileSystem->copyFile(temp.uri("src").get(), temp.uri("dst").get(), false, all.get());
    EXPECT_EQ(data, temp.read("dst"));
    // The last report must show the whole size as done, not stop one block short.
    EXPECT_EQ(static_cast<int64_t>(data.size()), all->lastDone);
    EXPECT_EQ(static_cast<int64_t>(data.size()), all->lastTotal);

    // A cancel is no error: copyFile returns normally. Exactly two calls show that nothing is
    // reported after the listener has answered false.
    P<CStopAtCall> second = newObject<CStopAtCall>(2);
    fileSystem->copyFile(temp.uri("src").get(), temp.uri("cancelled").get(), false, second.get());
    EXPECT_EQ(2, second->calls);
    EXPECT_FALSE(temp.exists("cancelled"));
    // Only the source and the first copy: no temporary file is left.
    EXPECT_EQ(2u, namesIn(temp.path("")).size());
}

TEST_F(CFileSystemTest, RefusedAndFailedCopiesKeepEveryFile) {
    temp.write("src", "source");
    temp.write("dst", "target");
    P<IURI> src = temp.uri("src");
    // Refused even with overwrite: opening the target for writing could empty the source before it
    // is read.
    EXPECT_THROW(fileSystem->copyFile(src.get(), src.get(), true, nullptr), CFileError);
    EXPECT_THROW(fileSystem->copyFile(src.get(), temp.uri("dst").get(), false, nullptr),
                 CFileError);
    // Overwrite is allowed here, but the missing source must be noticed before the target is
    // harmed.
    EXPECT_THROW(
        fileSystem->copyFile(temp.uri("missing").get(), temp.uri("dst").get(), true, nullptr),
        CFileError);
    EXPECT_THROW(fileSystem->copyFile(src.get(), temp.uri("no/such/folder/x").get(), true, nullptr),
                 CFileError);
    // The closing "/" makes this the URI of a folder, which cannot be the target of a file copy.
    EXPECT_THROW(fileSystem->copyFile(src.get(), temp.uri("folder/").get(), true, nullptr),
                 CInvalidArgError);
    EXPECT_THROW(fileSystem->copyFile(src.get(), makeURI(String("fav:/x")).get(), true, nullptr),
                 CMethodNotImplementedError);
    // After all six refusals both files hold their old content, and the count of two shows that no
    // partial file stayed behind.
    EXPECT_EQ("source", temp.read("src"));
    EXPECT_EQ("target", temp.read("dst"));
    EXPECT_EQ(2u, namesIn(temp.path("")).size());

    // The copy that was refused above for its existing target goes through once overwrite is true.
    fileSystem->copyFile(src.get(), temp.uri("dst").get(), true, nullptr);
    EXPECT_EQ("source", temp.read("dst"));
}

TEST_F(CFileSystemTest, TreeDeleteRemovesLinksWithoutFollowingThem) {
    fs::create_directories(temp.path("outside/keep"));
    temp.write("outside/keep/file", "kept");
    fs::create_directories(temp.path("tree/sub"));
    temp.write("tree/sub/a", "a");
    // A delete that followed this link would reach outside/keep/file, which is checked below.
    fs::create_directory_symlink(temp.path("outside"), temp.path("tree/sub/link"));
    // Its path begins with the same text as "tree" and would be lost if items were chosen by
    // comparing the start of their paths.
    fs::create_directories(temp.path("treeSibling"));
    EXPECT_TRUE(fileSystem->deleteFolderTree(temp.uri("tree").get(), false));
    EXPECT_FALSE(temp.exists("tree"));
    EXPECT_EQ("kept", temp.read("outside/keep/file"));
    EXPECT_TRUE(temp.exists("treeSibling"));
    // The tree is gone by now, so the answer is false rather than an error. The closing "/" makes
    // no difference to that.
    EXPECT_FALSE(fileSystem->deleteFolderTree(temp.uri("tree/").get(), false));
}

TEST_F(CFileSystemTest, DeletesAnswerFalseForNothingAndRaiseForRealFailures) {
    temp.write("file", "x");
    ::chmod(temp.path("file").c_str(), 0444);
    // Removing a name needs write permission on its folder, not on the file, so the file's mode
    // 0444 is no obstacle.
    EXPECT_TRUE(fileSystem->deleteFile(temp.uri("file").get(), false));
    EXPECT_FALSE(fileSystem->deleteFile(temp.uri("file").get(), false));
    // A URI of another scheme counts as nothing to delete.
    EXPECT_FALSE(fileSystem->deleteFile(makeURI(String("registry:/x")).get(), false));
    fs::create_directories(temp.path("full/inner"));
    // deleteFolder takes empty folders only; one with content has to go through deleteFolderTree.
    EXPECT_THROW(fileSystem->deleteFolder(temp.uri("full/").get(), false), CError);
    EXPECT_THROW(fileSystem->deleteFile(temp.uri("full").get(), false), CError);
    EXPECT_TRUE(temp.exists("full/inner"));
    EXPECT_TRUE(fileSystem->deleteFolder(temp.uri("full/inner/").get(), false));
}

TEST_F(CFileSystemTest, CreateFolderMakesParentsAndReportsExistingFolders) {
    P<IURI> deep = temp.uri("a/b/c/");
    EXPECT_TRUE(fileSystem->createFolder(deep.get(), false));
    EXPECT_TRUE(fs::is_directory(temp.path("a/b/c")));
    // False tells that the folder was there already. With true as the second argument, as in the
    // next call, the same state raises.
    EXPECT_FALSE(fileSystem->createFolder(deep.get(), false));
    EXPECT_THROW(fileSystem->createFolder(deep.get(), true), CError);
    temp.write("plain", "x");
    // A file in the folder's place raises even where an existing folder would be accepted, and the
    // file keeps its content.
    EXPECT_THROW(fileSystem->createFolder(temp.uri("plain/").get(), false), CError);
    EXPECT_EQ("x", temp.read("plain"));
    // Unlike deleteFile, which answers false, createFolder raises for a scheme it does not serve.
    EXPECT_THROW(fileSystem->createFolder(makeURI(String("registry:/x/")).get(), false),
                 CURITypeNotSupportedError);
}

TEST_F(CFileSystemTest, FileObjectsReportSizeTimesHiddenAndReadOnly) {
    temp.write(".hidden", "12345");
    temp.write("plain", "");
    ::chmod(temp.path("plain").c_str(), 0444);
    // 2001-09-09 01:46:40 UTC is 10^9 seconds after 1970.
    struct timespec times[2] = {{1000000000, 0}, {1000000000, 500000000}};
    ::utimensat(AT_FDCWD, temp.path(".hidden").c_str(), times, 0);

    P<IFileObject> hidden = fileSystem->getFileObject(temp.uri(".hidden").get());
    EXPECT_TRUE(hidden->isFile());
    EXPECT_EQ(kFileObjectFile, hidden->getKind());
    EXPECT_FALSE(hidden->hasSubFolders());
    EXPECT_FALSE(hidden->isFileSystemAncestor());
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_FALSE(hidden->isReadOnly());
    EXPECT_EQ(5, hidden->getSize());
    // Times count microseconds from 1900, and 2208988800 seconds lie between 1900 and 1970. The
    // access time is therefore (1000000000 + 2208988800) * 1000000 = 3208988800000000.
    const int64_t from1900 = (1000000000LL + 2208988800LL) * 1000000;
    EXPECT_EQ(from1900, hidden->getLastAccessTime());
    // The write time was set half a second later: 500000000 nanoseconds are 500000 microseconds.
    EXPECT_EQ(from1900 + 500000, hidden->getLastWriteTime());

    P<IFileObject> plain = fileSystem->getFileObject(temp.uri("plain").get());
    EXPECT_FALSE(plain->isHidden());
    EXPECT_TRUE(plain->isReadOnly());
    P<IFileObject> folder = fileSystem->getFileObject(temp.uri("").get());
    EXPECT_TRUE(folder->isFolder());
    EXPECT_EQ(kFileObjectFolder, folder->getKind());
    // True although the folder holds just two files, so the answer is no proof that a subfolder
    // exists.
    EXPECT_TRUE(folder->hasSubFolders());
    EXPECT_TRUE(folder->isFileSystemAncestor());
    EXPECT_TRUE(folder->getURI()->isFolder());
    EXPECT_THROW(fileSystem->getFileObject(temp.uri("missing").get()), CFileNotFoundError);
}

TEST_F(CFileSystemTest, OwnIconIsANewEmbeddedIconURIOfSixteenPixelsEachTime) {
    P<IBase> first = fileSystem->getIcon();
    P<IBase> second = fileSystem->getIcon();
    IURI* uri = dynamic_cast<IURI*>(first.get());
    ASSERT_NE(nullptr, uri);
    EXPECT_TRUE(uri->isScheme(u"embeddedresourceicon"));
    // Two separate objects with equal text: a caller gets its own URI with each call.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(uri->getDescription(), second->getDescription());
    // Loading the icon proves that the URI leads to a real picture and does not merely look right.
    P<IIcon> icon = getIconFactory()->loadIcon(uri);
    int32_t width = 0, height = 0;
    icon->getSize(width, height);
    EXPECT_EQ(16, width);
    EXPECT_EQ(16, height);
}

TEST_F(CFileSystemTest, FolderCursorsSortIgnoringCaseAndFilterByPattern) {
    // The names mix upper and lower case, and one has brackets, which a shell pattern would read
    // as a set of characters.
    for (const char* name : {"b.TXT", "A.txt", "c.jpg", "[x].txt"})
        temp.write(name, "");
    fs::create_directories(temp.path("Dir"));
    struct SCase {
        const char* pattern;
        std::vector<std::string> expected;
    };
    // "[x].txt" comes first because "[" sorts before "a" but after "A": the order is that of
    // lower-case letters. "Dir/" follows "c.jpg", so folders are not grouped. "*.*" also takes
    // names without a dot, "*.txt" finds "b.TXT", and "[x]*" matches its brackets literally.
    const SCase cases[] = {
        {nullptr, {"[x].txt", "A.txt", "b.TXT", "c.jpg", "Dir/"}},
        {"*.*", {"[x].txt", "A.txt", "b.TXT", "c.jpg", "Dir/"}},
        {"*.txt", {"[x].txt", "A.txt", "b.TXT"}},
        {"?.JPG", {"c.jpg"}},
        {"[x]*", {"[x].txt"}},
    };
    for (const SCase& c : cases) {
        // A null pattern lists the whole folder, with the same result as "*.*".
        String pattern = c.pattern == nullptr ? String(SNull()) : String::fromUTF8(c.pattern, -1);
        P<IFileObjectCursor> cursor = fileSystem->createFolderCursor(temp.uri("").get(), pattern);
        std::vector<std::string> names;
        while (cursor->moveToNext()) {
            P<IURI> uri = cursor->getURI();
            EXPECT_EQ(cursor->isFolder(), uri->isFolder());
            std::string name = toUTF8Bytes(cursor->getFileObject()->getDisplayName());
            names.push_back(cursor->isFolder() ? name + "/" : name);
        }
        // A cursor at its end stays there; asking again neither starts over nor raises.
        EXPECT_FALSE(cursor->moveToNext());
        EXPECT_EQ(c.expected, names) << (c.pattern ? c.pattern : "null");
    }
    // The missing folder is reported when the cursor is made, not at the first move.
    EXPECT_THROW(fileSystem->createFolderCursor(temp.uri("missing/").get(), String(SNull())),
                 CFileNotFoundError);
}

TEST_F(CFileSystemTest, FolderCursorListsLinksByWhatTheyLeadTo) {
    // A walk of a folder tree descends into what the cursor calls folders: a link whose
    // folder is gone is a link and no folder, listed without ending the walk.
    fs::create_directories(temp.path("tree/real"));
    fs::create_directory_symlink(temp.path("tree/real"), temp.path("tree/to-folder"));
    // The target "tree/vanished" is never created, so this link leads nowhere from the start.
    fs::create_directory_symlink(temp.path("tree/vanished"), temp.path("tree/gone"));
    P<IFileObjectCursor> cursor =
        fileSystem->createFolderCursor(temp.uri("tree/").get(), String(SNull()));
    std::vector<std::string> seen;
    while (cursor->moveToNext()) {
        std::string uri = toUTF8Bytes(cursor->getURI()->toUTF8String());
        // Cuts off everything up to and including the last "tree/", which is 5 characters long. A
        // "/" at the end of what remains comes from the URI itself.
        seen.push_back(uri.substr(uri.rfind("tree/") + 5) + (cursor->isLink() ? " link" : "") +
                       (cursor->isFolder() ? " folder" : ""));
    }
    // "to-folder/" is both a link and a folder, so a walk that must not follow links has to ask
    // isLink before it descends.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"gone link", "real/ folder", "to-folder/ link folder"}));
}

TEST_F(CFileSystemTest, VolumesAndObjectChains) {
    P<IFileSystemVolume> volume = fileSystem->getVolume(temp.uri("x").get());
    EXPECT_TRUE(toUTF8Bytes(volume->getId()).rfind("osfs:/", 0) == 0);
    EXPECT_GT(volume->getFreeSpace(), 0);
    // An id taken from a volume must find the same volume again, while one of another form raises.
    EXPECT_EQ(volume->getId(), fileSystem->getVolumeById(volume->getId())->getId());
    EXPECT_THROW(fileSystem->getVolumeById(String("drive:C")), CInvalidVolumeIDError);
    // The scheme is matched without regard to case.
    EXPECT_GT(fileSystem->getVolumeIds(String("FILE"))->getCount(), 0);
    EXPECT_EQ(0, fileSystem->getVolumeIds(String("shellid"))->getCount());

    P<IConstArray> chain = fileSystem->getObjectChain(temp.uri("f").get());
    // ASSERT, because the elements are read by index next. The chain runs from the shell's root
    // down to the object asked about.
    ASSERT_GE(chain->getCount(), 3);
    EXPECT_EQ(String("shellid:/"), dynamic_cast<const IURI*>(chain->get(0))->getDescription());
    const IURI* last = dynamic_cast<const IURI*>(chain->get(chain->getCount() - 1));
    // No "f" was created in this test: the chain is built without it, and its last element counts
    // as a folder, hence the "/" at the end of the path.
    EXPECT_TRUE(last->isFolder());
    EXPECT_EQ(temp.path("f") + "/", toUTF8Bytes(peru::uriToPath(last, false)));
}

TEST_F(CFileSystemTest, FolderCopiesKeepLinksAsLinks) {
    // A link to the folder's own parent would be copied into itself without
    // end if it were followed.
    fs::create_directories(temp.path("tree/sub"));
    temp.write("tree/sub/f", "f");
    temp.write("outside", "o");
    fs::create_directory_symlink("..", temp.path("tree/sub/up"));
    fs::create_symlink(temp.path("outside"), temp.path("tree/to-file"));
    fs::create_symlink("missing", temp.path("tree/dangling"));
    P<CFileSystemManager> manager = newObject<CFileSystemManager>();
    manager->addFileSystem(fileSystem.get());
    ASSERT_TRUE(manager->moveFolder(temp.uri("tree/").get(), temp.uri("moved/").get(), false));
    EXPECT_EQ("f", temp.read("moved/sub/f"));
    EXPECT_TRUE(fs::is_symlink(temp.path("moved/sub/up")));
    // Targets are compared as stored text. A relative ".." must stay relative and not turn into
    // the path it led to before the move.
    EXPECT_EQ("..", fs::read_symlink(temp.path("moved/sub/up")).string());
    EXPECT_EQ(temp.path("outside"), fs::read_symlink(temp.path("moved/to-file")).string());
    EXPECT_EQ("missing", fs::read_symlink(temp.path("moved/dangling")).string());
    EXPECT_FALSE(temp.exists("tree"));
    EXPECT_EQ("o", temp.read("outside"));  // a link's target is never touched

    // Over an existing link only with overwrite.
    fs::create_symlink("old", temp.path("other"));
    // "other" points to "old", which does not exist. A check that followed the link would find
    // nothing there, so the link itself has to count as the existing target.
    EXPECT_THROW(
        fileSystem->copyLink(temp.uri("moved/dangling").get(), temp.uri("other").get(), false),
        CFileError);
    fileSystem->copyLink(temp.uri("moved/dangling").get(), temp.uri("other").get(), true);
    EXPECT_EQ("missing", fs::read_symlink(temp.path("other")).string());
}

TEST(CFileSystemManagerMoveTest, MovesFilesAndFoldersAcrossFileSystems) {
    // A rename cannot cross file systems, so from /dev/shm the move has to copy and then delete.
    // Without a writable one the case cannot be tested.
    if (!fs::is_directory("/dev/shm") || ::access("/dev/shm", W_OK) != 0) {
        GTEST_SKIP() << "no writable /dev/shm as a second file system";
    }
    lumi_test::CTempFolder temp;
    // The process id keeps runs at the same time out of each other's folder.
    std::string shm = "/dev/shm/lumi-move-" + std::to_string(::getpid());
    fs::create_directories(shm + "/tree/sub");
    std::ofstream(shm + "/f.bin") << std::string(100000, 'm');
    std::ofstream(shm + "/tree/sub/g") << "g";
    P<IFileSystemManager> manager = getFileSystemManager();
    EXPECT_TRUE(
        manager->moveFile(toFileURI(shm + "/f.bin", false).get(), temp.uri("f.bin").get(), false));
    EXPECT_EQ(std::string(100000, 'm'), temp.read("f.bin"));
    EXPECT_FALSE(fs::exists(shm + "/f.bin"));
    EXPECT_TRUE(
        manager->moveFolder(toFileURI(shm + "/tree", true).get(), temp.uri("tree/").get(), false));
    EXPECT_EQ("g", temp.read("tree/sub/g"));
    EXPECT_FALSE(fs::exists(shm + "/tree"));
    // This folder lies outside the CTempFolder and has to be removed by hand.
    fs::remove_all(shm);
}

}  // namespace
}  // namespace peru::win32

namespace peru::win32 {
namespace {

// Puts an environment variable back when the test ends, for the tests that
// follow in the same process.
class CEnvironmentRestorer {
public:
    // Keeps the pointer and does not copy the name, so the name must outlive the object; a string
    // literal does.
    explicit CEnvironmentRestorer(const char* name) : m_name(name) {
        // The value is copied at once because a later setenv may invalidate the pointer that
        // getenv returned.
        const char* value = std::getenv(name);
        m_had = value != nullptr;
        if (m_had)
            m_value = value;
    }
    ~CEnvironmentRestorer() {
        // A variable that was not set is removed again. Setting it to "" would leave it defined,
        // which programs can tell apart.
        if (m_had) {
            ::setenv(m_name, m_value.c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

private:
    const char* m_name;
    bool m_had = false;
    std::string m_value;
};

// HOME and XDG_DATA_HOME point into the test's folder before GIO first
// reads them, so the trash lies on the same file system as the files.
TEST(CFileSystemTrashTest, UndoableDeletesMoveItemsToTheTrash) {
    // Both are made before the setenv calls below, since they record the values they find.
    CEnvironmentRestorer home("HOME");
    CEnvironmentRestorer dataHome("XDG_DATA_HOME");
    lumi_test::CTempFolder temp;
    fs::create_directories(temp.path("home/data"));
    ::setenv("HOME", temp.path("home").c_str(), 1);
    ::setenv("XDG_DATA_HOME", temp.path("home/data").c_str(), 1);
    // GLib keeps the folders it read first in the process: after another
    // test, items would go to the user's own trash.
    if (std::string(g_get_user_data_dir()) != temp.path("home/data"))
        GTEST_SKIP() << "GLib read the user's folders before this test pinned them";
    temp.write("home/gone.txt", "bye");
    fs::create_directories(temp.path("home/tree/sub"));
    P<CFileSystem> fileSystem = newObject<CFileSystem>();
    EXPECT_TRUE(fileSystem->deleteFile(temp.uri("home/gone.txt").get(), true));
    EXPECT_FALSE(temp.exists("home/gone.txt"));
    // The trash keeps its items in Trash/files under the data folder, here with the name and
    // content unchanged.
    EXPECT_EQ("bye", temp.read("home/data/Trash/files/gone.txt"));
    EXPECT_TRUE(fileSystem->deleteFolderTree(temp.uri("home/tree/").get(), true));
    // The tree goes to the trash as a whole, with its subfolder still inside.
    EXPECT_TRUE(fs::is_directory(temp.path("home/data/Trash/files/tree/sub")));
    // An undoable delete answers false for a missing file, just as a final one does.
    EXPECT_FALSE(fileSystem->deleteFile(temp.uri("home/gone.txt").get(), true));
}

/// Records the volume changes it is told of, with the telling thread.
class CVolumeRecorder : public CObject, public virtual IFileSystemVolumeListener {
public:
    void volumeAdded(IFileSystem* fileSystem, IFileSystemVolume* volume) override {
        record("+", fileSystem, volume);
    }
    void volumeRemoved(IFileSystem* fileSystem, IFileSystemVolume* volume) override {
        record("-", fileSystem, volume);
    }
    // The three vectors grow together: the same index in each belongs to one event.
    std::vector<std::string> events;
    // The pointers are only compared and do not keep the file systems alive.
    std::vector<IFileSystem*> reporters;
    std::vector<std::thread::id> threads;

private:
    void record(const std::string& sign, IFileSystem* fileSystem, IFileSystemVolume* volume) {
        // The sign and the root's path make one text, such as "+/media/user/NEW/", with the "/"
        // that closes a folder's path.
        events.push_back(sign + toUTF8Bytes(volume->getRootURI()->getPath()));
        reporters.push_back(fileSystem);
        threads.push_back(std::this_thread::get_id());
    }
};

// A test cannot mount, so the watch reads a copy of the fixture table that
// the test rewrites (a plain file gives no kernel notice: the watch also
// compares it every few milliseconds). The changes reach the manager's
// listeners through the message queue of the thread that added them.
TEST(CFileSystemWatchTest, MountTableChangesReachTheManagersListenersOnTheirThread) {
    lumi_test::CTempFolder temp;
    std::string table = lumi_test::readBytes(LUMI_TEST_DATA_DIR "/volumes/mountinfo");
    temp.write("mountinfo", table);
    SVolumeSources sources;
    sources.mountTable = temp.path("mountinfo");
    sources.udevDataFolder = LUMI_TEST_DATA_DIR "/volumes/udev";
    sources.mountTableCheckMs = 10;
    P<CFileSystemManager> manager = newObject<CFileSystemManager>();
    manager->addFileSystem(newObject<CFileSystem>(sources).get());
    P<CVolumeRecorder> recorder = newObject<CVolumeRecorder>();
    manager->addVolumeListener(recorder.get());

    // A stick arrives (written aside and renamed, as a whole), the disc goes.
    std::string changed = table;
    // Removes one whole line: the length runs from its start to its line break, and the + 1 takes
    // the break too, so no blank line stays in the table.
    changed.erase(changed.find("32 21 11:0"),
                  changed.find('\n', changed.find("32 21 11:0")) - changed.find("32 21 11:0") + 1);
    // In the kernel's format: mount 40 under parent 21, device 8:33, then the root and the mount
    // point. 8:33 fits /dev/sdc1, since each disk has 16 minor numbers: 2 * 16 + 1.
    changed += "40 21 8:33 / /media/user/NEW rw - vfat /dev/sdc1 rw\n";
    temp.write("mountinfo.new", changed);
    // The rename swaps the table in one step. Written in place, it could be read half done and
    // give other events.
    fs::rename(temp.path("mountinfo.new"), temp.path("mountinfo"));
    EXPECT_TRUE(peru::testing::runMainLoopUntil([&] { return recorder->events.size() >= 2; }));
    // Both changes come from one new table, and the removal is reported before the addition.
    EXPECT_EQ((std::vector<std::string>{"-/media/user/DISC/", "+/media/user/NEW/"}),
              recorder->events);
    for (size_t i = 0; i < recorder->events.size(); ++i) {
        // The listener was added to the manager, so the manager is named as the reporter and not
        // the file system that noticed the change. The cast gives both sides the same pointer
        // type.
        EXPECT_EQ(static_cast<IFileSystem*>(manager.get()), recorder->reporters[i]);
        EXPECT_EQ(std::this_thread::get_id(), recorder->threads[i]);
    }

    // Removed listeners hear nothing more.
    manager->removeVolumeListener(recorder.get());
    // The old table would bring the disc back and take the stick away, two events for anyone still
    // listening. The 100 milliseconds below are ten comparing intervals.
    temp.write("mountinfo", table);
    peru::testing::runMainLoopFor(std::chrono::milliseconds(100));
    EXPECT_EQ(2u, recorder->events.size());
}

// With the kernel's table: where the test may mount (root), a tmpfs mounted
// and unmounted inside the test's folder is seen through the kernel's notice
// alone (no comparing interval).
TEST(CFileSystemWatchTest, TheKernelsTableReportsAMountAndAnUnmount) {
    lumi_test::CTempFolder temp;
    fs::create_directory(temp.path("mnt"));
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting needs root";
    P<CFileSystem> fileSystem = newObject<CFileSystem>();
    P<CVolumeRecorder> recorder = newObject<CVolumeRecorder>();
    // Added before the mount, so that the new volume arrives as a change.
    fileSystem->addVolumeListener(recorder.get());
    std::string point = temp.path("mnt");
    // Even root may be refused here, for example in a container, so a failed mount skips the test.
    if (lumi_test::run("mount -t tmpfs -o size=1m lumi-test '" + point + "' 2>/dev/null") != 0)
        GTEST_SKIP() << "tmpfs cannot be mounted here";
    // Looks for one event anywhere in the list, because other volumes of the machine may come and
    // go meanwhile.
    auto has = [&](const std::string& event) {
        for (const std::string& e : recorder->events) {
            if (e == event)
                return true;
        }
        return false;
    };
    // The result is kept and checked after the umount, so the tmpfs is taken down before a failure
    // is reported.
    bool added = peru::testing::runMainLoopUntil([&] { return has("+" + point + "/"); });
    lumi_test::run("umount '" + point + "'");
    EXPECT_TRUE(added);
    EXPECT_TRUE(peru::testing::runMainLoopUntil([&] { return has("-" + point + "/"); }));
    fileSystem->removeVolumeListener(recorder.get());
}

}  // namespace
}  // namespace peru::win32
