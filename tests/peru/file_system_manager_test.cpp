// Tests of the file-system manager: which file system it asks for each
// operation, its errors when none serves a URI, volume listeners, and the
// copy through streams that it uses when a file system leaves the copy to
// it.
#include "peru/file_system_manager.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/file_error.h"
#include "peru/method_not_implemented_error.h"
#include "peru/object_error.h"
#include "peru/uri.h"
#include "peru/uri_error.h"
#include "peru/win32/file_system.h"
#include "support/temp_folder.h"

namespace peru {
namespace {

using Log = std::vector<std::string>;

// Serves "fake" URIs and writes its name into a shared log for every
// operation it is asked.
class CLoggingFileSystem : public win32::CFileSystem {
public:
    // The log is kept by reference and must outlive the file system. The tests declare it before
    // the manager, so it is destroyed after it.
    CLoggingFileSystem(const char* name, Log& log) : m_name(name), m_log(log) {}

    // Answers without a log entry, so the log shows only the operations and not the search for a
    // file system that serves the URI.
    bool isURISupported(const IURI* uri) override { return uri->isScheme(u"fake"); }
    P<IFileSystemVolume> getVolume(const IURI*) override { return note(nullptr); }
    int64_t getFreeSpace(const IURI*) override { return note(0); }
    P<IConstArray> getObjectChain(const IURI*) override { return note(nullptr); }
    P<IFileObjectCursor> createFolderCursor(const IURI*, const String&) override {
        return note(nullptr);
    }
    P<IFileObjectCursor> createShellFolderCursor(const IURI*) override { return note(nullptr); }
    bool isVirtualURI(const IURI*) override { return note(true); }
    P<IFileObject> getFileObject(const IURI*) override { return note(nullptr); }
    P<IFileInformation> getFileInformation(const IURI*) override { return note(nullptr); }
    void copyFile(const IURI*, const IURI*, bool, IFileCopyListener*) override { note(0); }
    bool deleteFile(const IURI*, bool) override { return note(true); }
    bool deleteFolder(const IURI*, bool) override { return note(true); }
    bool deleteFolderTree(const IURI*, bool) override { return note(true); }
    bool createFolder(const IURI*, bool) override { return note(true); }

    // Lets a test raise a volume event by hand. The volume is null, which works here because
    // CListener looks only at the file system it is given.
    void reportVolume(bool added) { notifyVolumeChange(nullptr, added); }

private:
    // T follows the argument, so note(nullptr) yields a null that converts to whichever P the
    // caller returns, and note(0) an int that widens to int64_t.
    template <class T> T note(T answer) {
        m_log.push_back(m_name);
        return answer;
    }
    std::string m_name;
    Log& m_log;
};

// The local file system, except that it leaves copies to the manager.
class CStreamCopyFileSystem : public win32::CFileSystem {
public:
    // This exception is what hands the copy over: the tests below expect the manager's copyFile to
    // finish the job through streams instead of passing the error on.
    void copyFile(const IURI*, const IURI*, bool, IFileCopyListener*) override {
        throw CMethodNotImplementedError(u"CStreamCopyFileSystem::copyFile");
    }
};

// Leaves copies to the manager and cannot rename either.
class CNoRenameFileSystem : public CStreamCopyFileSystem {
public:
    // With renaming refused as well, the manager cannot simply rename a finished copy onto the
    // target, yet it must still replace the target's content.
    void renameEntry(const IURI*, const IURI*, bool) override {
        throw CMethodNotImplementedError(u"CNoRenameFileSystem::renameEntry");
    }
};

// The local file system, except that copies to a file named "bad" fail.
class CFailingCopyFileSystem : public win32::CFileSystem {
public:
    void copyFile(const IURI* source, const IURI* target, bool overwrite,
                  IFileCopyListener* listener) override {
        // Throws before the base class is called, so nothing is written for "bad", while other
        // files of the same folder are copied normally.
        if (target->getFileName() == String("bad"))
            throw CFileError(String("copy failed"), nullptr);
        win32::CFileSystem::copyFile(source, target, overwrite, listener);
    }
};

// Keeps the sender of each added volume as a bare pointer. The test only compares these pointers,
// so no reference is held.
class CListener : public CObject, public virtual IFileSystemVolumeListener {
public:
    void volumeAdded(IFileSystem* fileSystem, IFileSystemVolume*) override {
        events.push_back(fileSystem);
    }
    void volumeRemoved(IFileSystem*, IFileSystemVolume*) override {}
    std::vector<IFileSystem*> events;
};

// Cancels a copy from its progress reports: the answer turns false at call number stopAt. With 1
// the first report already cancels; with 2 the first report answers true (1 < 2) and the second
// false (2 < 2).
class CStopAtCall : public CObject, public virtual IFileCopyListener {
public:
    explicit CStopAtCall(int stopAt) : m_stopAt(stopAt) {}
    bool onCopyProgress(int64_t, int64_t) override { return ++calls < m_stopAt; }
    int calls = 0;

private:
    int m_stopAt;
};

// A case passes only if the log holds exactly one name, so asking a second file system, or the
// wrong one, fails it.
TEST(CFileSystemManagerTest, AsksTheNewestOrTheOldestFileSystemAsEachOperationRequires) {
    Log log;
    P<CFileSystemManager> manager = newObject<CFileSystemManager>();
    // This one is the oldest of the three but does not serve the scheme, so "old" below means the
    // oldest file system that supports the URI, not simply the first one added.
    manager->addFileSystem(newObject<win32::CFileSystem>().get());  // serves no "fake" URI
    manager->addFileSystem(newObject<CLoggingFileSystem>("old", log).get());
    manager->addFileSystem(newObject<CLoggingFileSystem>("new", log).get());
    P<IURI> uri = makeURI(String("fake:/a/b.txt"));
    // Borrowed from uri, which lives until the end of the test, so the lambdas may use it when the
    // loop calls them.
    const IURI* u = uri.get();
    struct SCase {
        const char* operation;
        std::function<void()> call;
        const char* asked;
    };
    const SCase cases[] = {
        {"getVolume", [&] { manager->getVolume(u); }, "new"},
        {"getFreeSpace", [&] { manager->getFreeSpace(u); }, "new"},
        {"getObjectChain", [&] { manager->getObjectChain(u); }, "new"},
        {"createFolderCursor", [&] { manager->createFolderCursor(u, String(SNull())); }, "new"},
        {"createShellFolderCursor", [&] { manager->createShellFolderCursor(u); }, "new"},
        {"getFileObject", [&] { manager->getFileObject(u); }, "new"},
        {"copyFile", [&] { manager->copyFile(u, u, false, nullptr); }, "new"},
        {"isVirtualURI", [&] { manager->isVirtualURI(u); }, "old"},
        {"getFileInformation", [&] { manager->getFileInformation(u); }, "old"},
        {"deleteFile", [&] { manager->deleteFile(u, false); }, "old"},
        {"deleteFolder", [&] { manager->deleteFolder(u, false); }, "old"},
        {"deleteFolderTree", [&] { manager->deleteFolderTree(u, false); }, "old"},
        {"createFolder", [&] { manager->createFolder(u, false); }, "old"},
    };
    for (const SCase& c : cases) {
        // Emptied before each call, since otherwise the names logged by earlier cases would add up
        // and the comparison with a single name would fail.
        log.clear();
        c.call();
        EXPECT_EQ(Log{c.asked}, log) << c.operation;
    }
}

// Without a file system for the URI, the deletions and the queries for support or existence answer
// false, because there is nothing to delete or find. Operations that would have to deliver or
// create something raise an error instead.
TEST(CFileSystemManagerTest, AnswersOrRaisesWhenNoFileSystemServesTheURI) {
    P<CFileSystemManager> manager = newObject<CFileSystemManager>();
    manager->addFileSystem(newObject<win32::CFileSystem>().get());
    P<IURI> uri = makeURI(String("registry:/HKCU/x"));
    EXPECT_FALSE(manager->isURISupported(uri.get()));
    EXPECT_FALSE(manager->deleteFile(uri.get(), false));
    EXPECT_FALSE(manager->deleteFolderTree(uri.get(), false));
    EXPECT_THROW(manager->createFolder(uri.get(), false), CURITypeNotSupportedError);
    EXPECT_THROW(manager->getFileObject(uri.get()), CURITypeNotSupportedError);
    EXPECT_THROW(manager->isVirtualURI(uri.get()), CURITypeNotSupportedError);
    // A volume is looked up by an id and not by a URI, so an unknown one has an error type of its
    // own.
    EXPECT_THROW(manager->getVolumeById(String("nofs:x")), CInvalidVolumeIDError);
    // Answers false for the very URI for which getFileObject throws above, so callers can ask for
    // existence without catching anything.
    EXPECT_FALSE(manager->fileExists(uri.get()));
}

// The logging file system does serve "fake" URIs, so the empty log at the end proves that the
// manager decided from the form of the URI alone.
TEST(CFileSystemManagerTest, SizeAndExistenceOfFolderURIsAskNoFileSystem) {
    Log log;
    P<CFileSystemManager> manager = newObject<CFileSystemManager>();
    manager->addFileSystem(newObject<CLoggingFileSystem>("fs", log).get());
    // The trailing slash is what makes this a folder URI; without it the file system would be
    // asked.
    P<IURI> folder = makeURI(String("fake:/a/"));
    EXPECT_THROW(manager->getFileSize(folder.get()), CFileNotFoundError);
    EXPECT_FALSE(manager->fileExists(folder.get()));
    EXPECT_TRUE(log.empty());
}

TEST(CFileSystemManagerTest, SizeTimesAndExistenceOfRealFiles) {
    lumi_test::CTempFolder temp;
    temp.write("f.bin", std::string(1234, 'x'));
    P<CFileSystemManager> manager = newObject<CFileSystemManager>();
    manager->addFileSystem(newObject<win32::CFileSystem>().get());
    P<IURI> file = temp.uri("f.bin");
    // The empty name gives the URI of the temporary folder itself.
    P<IURI> folder = temp.uri("");
    EXPECT_EQ(1234, manager->getFileSize(file.get()));
    EXPECT_TRUE(manager->fileExists(file.get()));
    EXPECT_TRUE(manager->folderExists(folder.get()));
    EXPECT_FALSE(manager->folderExists(file.get()));
    EXPECT_FALSE(manager->fileExists(temp.uri("missing").get()));
    EXPECT_THROW(manager->getFileSize(temp.uri("missing").get()), CFileNotFoundError);
    // Milliseconds since 1900: now lies between 2020 and 2100.
    int64_t written = manager->getFileTimes(file.get())->getLastWriteTime();
    // Counts years of 365 days, so both bounds lie slightly early: 120 of them from 1900 end 29
    // leap days before 2020. The LL suffix is needed because a year has 31,536,000,000
    // milliseconds, more than 32 bits hold.
    const int64_t msPerYear = 365LL * 24 * 3600 * 1000;
    EXPECT_GT(written, 120 * msPerYear);
    EXPECT_LT(written, 200 * msPerYear);
}

TEST(CFileSystemManagerTest, ListenerAddedBeforeAFileSystemHearsItsVolumes) {
    Log log;
    P<CFileSystemManager> manager = newObject<CFileSystemManager>();
    P<CListener> listener = newObject<CListener>();
    // Registered while the manager has no file system yet, so addFileSystem has to connect the
    // later one to the listeners already known.
    manager->addVolumeListener(listener.get());
    P<CLoggingFileSystem> fileSystem = newObject<CLoggingFileSystem>("fs", log);
    manager->addFileSystem(fileSystem.get());
    fileSystem->reportVolume(true);
    ASSERT_EQ(1u, listener->events.size());
    // The listener must be told of the manager, not of the file system that reported the volume.
    // The cast gives both sides the same pointer type for the comparison.
    EXPECT_EQ(static_cast<IFileSystem*>(manager.get()), listener->events[0]);
    manager->removeVolumeListener(listener.get());
    // A second report after the removal must leave the count at 1.
    fileSystem->reportVolume(true);
    EXPECT_EQ(1u, listener->events.size());
}

// Sets up a manager whose copies go through its own stream code, together with a source file large
// enough to be cancelled on the way.
class CFileSystemManagerStreamCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = newObject<CFileSystemManager>();
        manager->addFileSystem(newObject<win32::CFileSystem>().get());
        // Added last on purpose: copyFile asks the newest file system that serves the URI, so this
        // one is asked before the plain one and declines.
        manager->addFileSystem(newObject<CStreamCopyFileSystem>().get());
        // The size matters to the test that cancels at the second progress report: the copy has to
        // report at least twice before it is complete.
        temp.write("src", std::string(200000, 's'));
    }
    lumi_test::CTempFolder temp;
    P<CFileSystemManager> manager;
};

TEST_F(CFileSystemManagerStreamCopyTest, CopiesThroughStreamsAndRespectsAnExistingTarget) {
    manager->copyFile(temp.uri("src").get(), temp.uri("dst").get(), false, nullptr);
    EXPECT_EQ(temp.read("src"), temp.read("dst"));
    // Gives the target a content different from the source, so that a refused copy can be told
    // from one that was carried out.
    temp.write("dst", "keep");
    EXPECT_THROW(manager->copyFile(temp.uri("src").get(), temp.uri("dst").get(), false, nullptr),
                 CFileError);
    EXPECT_EQ("keep", temp.read("dst"));
}

TEST_F(CFileSystemManagerStreamCopyTest, CancelLeavesNoTargetAndTheSourceInPlace) {
    // Stops at the very first progress report.
    P<CStopAtCall> listener = newObject<CStopAtCall>(1);
    // A cancelled move answers false and does not throw. The source may be deleted only after a
    // complete copy, so it must still hold all its bytes.
    EXPECT_FALSE(
        manager->moveFile(temp.uri("src").get(), temp.uri("dst").get(), false, listener.get()));
    EXPECT_FALSE(temp.exists("dst"));
    EXPECT_EQ(std::string(200000, 's'), temp.read("src"));
}

TEST_F(CFileSystemManagerStreamCopyTest, RefusesACopyOntoItselfAndKeepsTargetsOfMissingSources) {
    // Overwriting is allowed here, so the refusal comes from source and target being the same
    // file. Opening that file for writing would empty it before it was read.
    EXPECT_THROW(manager->copyFile(temp.uri("src").get(), temp.uri("src").get(), true, nullptr),
                 CFileError);
    EXPECT_EQ(std::string(200000, 's'), temp.read("src"));
    temp.write("dst", "keep");
    // The missing source has to be noticed before the target is touched, or "keep" would be lost
    // although there is nothing to replace it with.
    EXPECT_THROW(manager->copyFile(temp.uri("missing").get(), temp.uri("dst").get(), true, nullptr),
                 CFileNotFoundError);
    EXPECT_EQ("keep", temp.read("dst"));
}

TEST_F(CFileSystemManagerStreamCopyTest, AnExistingTargetIsReplacedOnlyByACompleteCopy) {
    // Runs the same steps for both ways of putting a finished copy in place: by renaming it, and
    // without a rename.
    for (bool canRename : {true, false}) {
        SCOPED_TRACE(canRename ? "with rename" : "without rename");
        // Hides the fixture's manager, because the newest file system decides how copies and
        // renames work and each round needs a different one.
        P<CFileSystemManager> manager = newObject<CFileSystemManager>();
        manager->addFileSystem(newObject<win32::CFileSystem>().get());
        if (canRename)
            manager->addFileSystem(newObject<CStreamCopyFileSystem>().get());
        else
            manager->addFileSystem(newObject<CNoRenameFileSystem>().get());
        temp.write("dst", "old");
        P<CStopAtCall> listener = newObject<CStopAtCall>(2);
        // A cancelled copyFile raises nothing and returns nothing, so only the files show it: the
        // old target is intact and the partial copy beside it is gone.
        manager->copyFile(temp.uri("src").get(), temp.uri("dst").get(), true, listener.get());
        EXPECT_EQ("old", temp.read("dst"));
        EXPECT_FALSE(temp.exists("dst.partial1"));
        // Without a listener the copy runs to its end, and again no partial file may remain.
        manager->copyFile(temp.uri("src").get(), temp.uri("dst").get(), true, nullptr);
        EXPECT_EQ(temp.read("src"), temp.read("dst"));
        EXPECT_FALSE(temp.exists("dst.partial1"));
    }
}

// Moves folder a over folder b twice, first with a file that cannot be copied and then without it.
TEST(CFileSystemManagerMoveFolderTest, OverwriteKeepsTheOldTargetUntilTheCopySucceeded) {
    lumi_test::CTempFolder temp;
    std::filesystem::create_directories(temp.path("a"));
    std::filesystem::create_directories(temp.path("b"));
    temp.write("a/good", "new");
    temp.write("b/old", "old");
    P<CFileSystemManager> manager = newObject<CFileSystemManager>();
    // The only file system here, so both the failing file and the ordinary ones pass through its
    // copyFile.
    manager->addFileSystem(newObject<CFailingCopyFileSystem>().get());
    temp.write("a/bad", "fails");
    // Whether "good" or "bad" is copied first does not matter: after the error b must hold its old
    // file, the partial folder must be gone and a must be complete.
    EXPECT_THROW(manager->moveFolder(temp.uri("a/").get(), temp.uri("b/").get(), true), CFileError);
    EXPECT_EQ("old", temp.read("b/old"));
    EXPECT_FALSE(temp.exists("b.partial1"));
    EXPECT_EQ("fails", temp.read("a/bad"));
    // With the obstacle gone the same call has to succeed, which also shows that the failed
    // attempt left nothing behind that blocks a new one.
    std::filesystem::remove(temp.path("a/bad"));
    EXPECT_TRUE(manager->moveFolder(temp.uri("a/").get(), temp.uri("b/").get(), true));
    EXPECT_EQ("new", temp.read("b/good"));
    // Overwriting replaces the folder as a whole and does not merge: a file that existed only in
    // the old target disappears.
    EXPECT_FALSE(temp.exists("b/old"));
    EXPECT_FALSE(temp.exists("a"));
    EXPECT_FALSE(temp.exists("b.partial1"));
}

TEST(CFileSystemManagerMoveFolderTest, RefusesNestedFoldersAndExistingTargets) {
    lumi_test::CTempFolder temp;
    std::filesystem::create_directories(temp.path("a/sub"));
    std::filesystem::create_directories(temp.path("b"));
    temp.write("a/f", "f");
    P<CFileSystemManager> manager = newObject<CFileSystemManager>();
    manager->addFileSystem(newObject<win32::CFileSystem>().get());
    // The target lies inside the source, so the folder would have to be moved into itself.
    EXPECT_THROW(manager->moveFolder(temp.uri("a/").get(), temp.uri("a/sub/x/").get(), true),
                 CFileError);
    // The reverse nesting: replacing the target a/ would remove a/sub/, the source, along with it.
    EXPECT_THROW(manager->moveFolder(temp.uri("a/sub/").get(), temp.uri("a/").get(), true),
                 CFileError);
    // b/ exists, though empty, and overwriting is not allowed.
    EXPECT_THROW(manager->moveFolder(temp.uri("a/").get(), temp.uri("b/").get(), false),
                 CFileError);
    // The source lacks the trailing slash and so is no folder URI. That is a wrong argument, hence
    // the other error type, even though a folder of that name exists.
    EXPECT_THROW(manager->moveFolder(temp.uri("a").get(), temp.uri("c/").get(), false),
                 CInvalidArgError);
    // All the refusals must come before anything is moved or deleted, so the source tree is still
    // whole.
    EXPECT_EQ("f", temp.read("a/f"));
    EXPECT_TRUE(std::filesystem::is_directory(temp.path("a/sub")));
}

}  // namespace
}  // namespace peru
