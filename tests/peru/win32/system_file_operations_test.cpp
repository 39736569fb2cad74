// The file and folder operations of the system object: unique files and
// folders, existence and sizes, moves and copies with their error table
// (nothing is lost on a refused or failed operation), local copies from
// another file system, deletes and re-based URIs.
#include "peru/win32/system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/file_error.h"
#include "peru/file_system_manager.h"
#include "peru/object_error.h"
#include "peru/stream_manager.h"
#include "peru/uri.h"
#include "peru/win32/disk_stream_factory.h"
#include "peru/win32/file_system.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/utf8_text.h"
#include "support/error_text.h"
#include "support/temp_folder.h"

namespace peru::win32 {
namespace system_file_operations_test {
namespace {

namespace fs = std::filesystem;

// Runs the system object against real files in a temporary folder and checks both its answers and
// what is left on disk. Refused, failed and cancelled operations are followed by reads of the
// source and target, because an error must not cost data. Two listeners count progress calls and
// can cancel at a chosen one. A second fixture registers a file system and a stream factory for
// the "remote" scheme, so that local copies have a source that is not a "file" URI.
std::string utf8(const String& text) { return toUTF8Bytes(text); }

std::string pathOf(const P<IURI>& uri) { return toLocalPath(uri.get()); }

/// Counts the progress calls and cancels at the given one.
class CProgress : public CObject, public virtual IFileCopyListener {
public:
    // The default of 1 << 30 calls is never reached here, so a listener made without a number just
    // records.
    explicit CProgress(int stopAt = 1 << 30) : m_stopAt(stopAt) {}
    bool onCopyProgress(int64_t done, int64_t total) override {
        calls.push_back({done, total});
        // The call is recorded before the test, so with stopAt 1 the first call already answers
        // false: 1 < 1 does not hold. With 2 the first call continues and the second cancels.
        return static_cast<int>(calls.size()) < m_stopAt;
    }
    std::vector<std::pair<int64_t, int64_t>> calls;

private:
    int m_stopAt;
};

class CSystemFileOperationsTest : public ::testing::Test {
protected:
    lumi_test::CTempFolder temp;
    P<CSystem> system = newObject<CSystem>();
};

TEST_F(CSystemFileOperationsTest, UniqueFilesAndFoldersTakeFreshNames) {
    P<IURI> missing = temp.uri("new/deeper/");
    // Neither "new" nor "deeper" exists yet: making a unique file also creates the folders above
    // it.
    P<IURI> file = system->createUniqueFile(missing.get(), "img", ".jpg");
    // The name is the prefix, eight uppercase hexadecimal digits and the suffix. The file is
    // created at once and empty, which reserves the name.
    EXPECT_TRUE(std::regex_match(utf8(file->getFileName()), std::regex("img[0-9A-F]{8}\\.jpg")));
    EXPECT_TRUE(fs::is_regular_file(pathOf(file)));
    EXPECT_EQ(0u, fs::file_size(pathOf(file)));
    EXPECT_EQ(temp.path("new/deeper"), fs::path(pathOf(file)).parent_path().string());

    P<IURI> folder = system->createUniqueFolder(temp.uri("new/").get(), "set", "");
    EXPECT_TRUE(folder->isFolder());
    EXPECT_TRUE(fs::is_directory(pathOf(folder)));
    EXPECT_TRUE(std::regex_match(fs::path(pathOf(folder)).filename().string(),
                                 std::regex("set[0-9A-F]{8}")));

    P<IURI> tempFolder = system->createTempFolder("lv", ".d");
    // A prefix test: the new folder must lie below the system's temporary folder.
    EXPECT_EQ(0u, utf8(tempFolder->getPath()).rfind(utf8(system->getTempFolder()->getPath()), 0));
    // This folder is made in the system's temporary folder and not in the fixture's, so the test
    // removes it itself.
    fs::remove(pathOf(tempFolder));

    // A unique folder needs its parent; names never leave the folder.
    EXPECT_THROW(system->createUniqueFolder(temp.uri("absent/").get(), "x", ""),
                 CFileNotFoundError);
    EXPECT_FALSE(temp.exists("absent"));
    const char* badParts[] = {"../x", "a/b", ".."};
    for (const char* part : badParts) {
        // The bad text goes in as the prefix here and as the suffix below, since either part could
        // lead out of the folder.
        EXPECT_THROW(system->createUniqueFile(temp.uri("new/").get(), part, ""), CInvalidArgError)
            << part;
        EXPECT_THROW(system->createUniqueFolder(temp.uri("new/").get(), "", part),
                     CInvalidArgError)
            << part;
    }
    // Counts the entries to show that none of the refused calls left a file or folder behind.
    EXPECT_EQ(2, std::distance(fs::directory_iterator(temp.path("new")), {}));  // deeper/, set.../
}

TEST_F(CSystemFileOperationsTest, ExistenceFoldersAndSizes) {
    temp.write("five", "12345");
    fs::create_directory(temp.path("dir"));
    // exists answers for files alone, so "dir" gives false there and true from isFolder. A closing
    // slash asks for a folder: "five/" is neither, because a file has that name.
    struct SCase {
        const char* name;
        bool exists;
        bool isFolder;
    } cases[] = {
        {"five", true, false}, {"dir", false, true}, {"dir/", false, true},
        {"five/", false, false}, {"none", false, false},
    };
    for (const SCase& c : cases) {
        P<IURI> uri = temp.uri(c.name);
        EXPECT_EQ(c.exists, system->exists(uri.get())) << c.name;
        EXPECT_EQ(c.isFolder, system->isFolder(uri.get())) << c.name;
    }
    EXPECT_FALSE(system->exists(makeURI(String("")).get()));
    EXPECT_EQ(5, system->getFileSize(temp.uri("five").get()));
    // A missing file raises, so a size of 0 can only mean an empty file.
    EXPECT_THROW(system->getFileSize(temp.uri("none").get()), CFileNotFoundError);
    // Sizes beyond 32 bits (a sparse file).
    constexpr int64_t kFiveGiB = 5LL << 30;
    temp.write("big", "");
    // Sets the length without writing data. 5 GiB is 5368709120; cut to 32 bits it would read as
    // 1073741824, so a lost upper half is noticed.
    fs::resize_file(temp.path("big"), kFiveGiB);
    EXPECT_EQ(kFiveGiB, system->getFileSize(temp.uri("big").get()));
}

TEST_F(CSystemFileOperationsTest, MovesFilesAndKeepsBothOnRefusal) {
    temp.write("a", "alpha");
    temp.write("b", "beta");
    P<CProgress> progress = newObject<CProgress>();
    system->moveFile(temp.uri("a").get(), temp.uri("c").get(), false, progress.get());
    EXPECT_FALSE(temp.exists("a"));
    EXPECT_EQ("alpha", temp.read("c"));
    // A finished move of 5 bytes reports twice: 0 of 5 when it starts and 5 of 5 at its end.
    EXPECT_EQ((std::vector<std::pair<int64_t, int64_t>>{{0, 5}, {5, 5}}), progress->calls);

    // Onto an existing target without overwrite: refused, both stay.
    EXPECT_EQ("Error moving file '" + utf8(temp.uri("c")->getDescription()) + "' to '" +
                  utf8(temp.uri("b")->getDescription()) + "'.",
              utf8(lumi_test::errorTextOf<CFileError>(
                  [&] { system->moveFile(temp.uri("c").get(), temp.uri("b").get(), false); })));
    EXPECT_EQ("alpha", temp.read("c"));
    EXPECT_EQ("beta", temp.read("b"));
    // A missing source or a missing target folder: nothing moves.
    EXPECT_THROW(system->moveFile(temp.uri("none").get(), temp.uri("b").get(), true),
                 CFileNotFoundError);
    // Overwriting is allowed here, yet the move still fails: it does not create the missing target
    // folder.
    EXPECT_THROW(system->moveFile(temp.uri("c").get(), temp.uri("no/dir/c").get(), true),
                 CFileError);
    EXPECT_EQ("alpha", temp.read("c"));
    EXPECT_EQ("beta", temp.read("b"));

    // The same pair that was refused above succeeds once overwriting is allowed, and the target
    // takes the source's bytes.
    system->moveFile(temp.uri("c").get(), temp.uri("b").get(), true);
    EXPECT_FALSE(temp.exists("c"));
    EXPECT_EQ("alpha", temp.read("b"));
}

TEST_F(CSystemFileOperationsTest, ACancelledMoveAcrossFileSystemsKeepsTheSource) {
    // Needs a target on another file system, where a rename is not possible and the move has to
    // copy the data and then delete the source.
    if (!fs::is_directory("/dev/shm") || ::access("/dev/shm", W_OK) != 0)
        GTEST_SKIP() << "no writable /dev/shm as a second file system";
    // The process ID keeps test processes that run at the same time out of each other's folder.
    std::string other = "/dev/shm/lumi-move-" + std::to_string(::getpid());
    fs::create_directory(other);
    std::string data(3 * 1024 * 1024, 'm');
    temp.write("big", data);
    P<IURI> target = toFileURI(other + "/big", false);
    // The first call announces the move; the second is the copy's first step.
    P<CProgress> cancel = newObject<CProgress>(2);
    // A cancel is no error: the call returns normally, so the outcome has to be read from the
    // disk.
    system->moveFile(temp.uri("big").get(), target.get(), false, cancel.get());
    EXPECT_EQ(data, temp.read("big"));
    EXPECT_FALSE(fs::exists(other + "/big"));
    // Stricter than the line before: no partial copy may remain under another name either.
    EXPECT_TRUE(fs::is_empty(other));

    // Overwriting is off, so this also depends on the cancelled move having left no target.
    system->moveFile(temp.uri("big").get(), target.get(), false);
    EXPECT_FALSE(temp.exists("big"));
    EXPECT_EQ(data, lumi_test::readBytes(other + "/big"));
    fs::remove_all(other);
}

TEST_F(CSystemFileOperationsTest, MovesFoldersAndRefusesNestedOnes) {
    // Two separate trees: "src" is the one to move, and "old" is an existing target with contents
    // of its own.
    fs::create_directories(temp.path("src/sub"));
    temp.write("src/sub/f", "file");
    fs::create_directories(temp.path("old/keep"));
    temp.write("old/keep/g", "old");

    // A folder onto itself, into its own subfolder, and onto its own parent. Overwriting is
    // allowed in these calls, so clearing the target first would destroy the source in the first
    // and third cases.
    struct SCase {
        const char* source;
        const char* target;
    } refused[] = {{"src/", "src/"}, {"src/", "src/sub/inner/"}, {"src/sub/", "src/"}};
    for (const SCase& c : refused) {
        EXPECT_THROW(system->moveFolder(temp.uri(c.source).get(), temp.uri(c.target).get(), true),
                     CFileError)
            << c.source << " -> " << c.target;
        // Checked after each case, so the trace shows which move touched the tree.
        EXPECT_EQ("file", temp.read("src/sub/f"));
    }
    // Without overwrite an existing target folder is refused, and its contents stay.
    EXPECT_THROW(system->moveFolder(temp.uri("src/").get(), temp.uri("old/").get(), false),
                 CFileError);
    EXPECT_EQ("old", temp.read("old/keep/g"));
    EXPECT_THROW(system->moveFolder(temp.uri("none/").get(), temp.uri("x/").get(), true),
                 CFileNotFoundError);

    // With overwrite the old folder and its contents give way.
    system->moveFolder(temp.uri("src/").get(), temp.uri("old/").get(), true);
    // The old contents are replaced and not merged: "sub" is now there and "keep" is gone.
    EXPECT_FALSE(temp.exists("src"));
    EXPECT_EQ("file", temp.read("old/sub/f"));
    EXPECT_FALSE(temp.exists("old/keep"));
    EXPECT_EQ((std::vector<std::string>{"old"}),
              std::vector<std::string>{fs::directory_iterator(temp.path())->path().filename()});
}

TEST_F(CSystemFileOperationsTest, CopiesRefuseTheSameFileAndCancelsLeaveNoTarget) {
    // The three extra bytes make the size odd, so a copy in even-sized blocks has to end with a
    // partial one.
    std::string data(2 * 1024 * 1024 + 3, 'c');
    temp.write("src", data);
    system->copyFile(temp.uri("src").get(), temp.uri("copy").get(), false);
    EXPECT_EQ(data, temp.read("copy"));
    // Overwriting is allowed, but source and target are one file. Opening the target for writing
    // would empty the source before it was read.
    EXPECT_THROW(system->copyFile(temp.uri("src").get(), temp.uri("src").get(), true), CFileError);
    EXPECT_EQ(data, temp.read("src"));
    temp.write("other", "keep");
    EXPECT_THROW(system->copyFile(temp.uri("src").get(), temp.uri("other").get(), false),
                 CFileError);
    EXPECT_EQ("keep", temp.read("other"));
    // Cancels at the very first call. Like a cancelled move, the copy returns without raising and
    // leaves no target.
    P<CProgress> cancel = newObject<CProgress>(1);
    system->copyFile(temp.uri("src").get(), temp.uri("cancelled").get(), false, cancel.get());
    EXPECT_FALSE(temp.exists("cancelled"));
    EXPECT_EQ(data, temp.read("src"));
}

TEST_F(CSystemFileOperationsTest, DeletesAnswerWhetherSomethingWent) {
    temp.write("f", "x");
    fs::create_directories(temp.path("tree/sub"));
    temp.write("tree/sub/g", "y");
    fs::create_directory(temp.path("empty"));
    // An empty or null URI names nothing to delete, so the answer is false and no error.
    EXPECT_FALSE(system->deleteFile(makeURI(String("")).get()));
    EXPECT_FALSE(system->deleteFolderTree(nullptr));
    EXPECT_TRUE(system->deleteFile(temp.uri("f").get()));
    // The second delete of the same file finds nothing and answers false.
    EXPECT_FALSE(system->deleteFile(temp.uri("f").get()));
    EXPECT_TRUE(system->deleteFolder(temp.uri("empty/").get()));
    // A folder with contents is an error here and not a false answer. The tree has to survive it,
    // because the next line expects to delete it.
    EXPECT_THROW(system->deleteFolder(temp.uri("tree/").get()), CError);
    EXPECT_TRUE(system->deleteFolderTree(temp.uri("tree/").get()));
    EXPECT_FALSE(temp.exists("tree"));
    // Creates the missing parent "made" as well. The flag decides what an existing folder means:
    // false gives a false answer, true raises.
    EXPECT_TRUE(system->createFolder(temp.uri("made/deep/").get(), false));
    EXPECT_FALSE(system->createFolder(temp.uri("made/deep/").get(), false));
    EXPECT_THROW(system->createFolder(temp.uri("made/deep/").get(), true), CError);
}

/// Serves "remote:" URIs from the local files of the same path, as a file
/// system of another kind would.
P<IURI> localOf(const IURI* uri) { return toFileURI(utf8(uri->getPath()), uri->isFolder()); }

// Only the scheme test and the object lookup are replaced; the object itself is that of the local
// file with the same path.
class CRemoteFileSystem : public CFileSystem {
public:
    // A null URI is not supported, and the test for it comes before the scheme is read.
    bool isURISupported(const IURI* uri) override { return uri && uri->isScheme(u"remote"); }
    P<IFileObject> getFileObject(const IURI* uri) override {
        return CFileSystem::getFileObject(localOf(uri).get());
    }
};

class CRemoteStreams : public CDiskStreamFactory {
public:
    // Gives null for a null URI or another scheme, so it opens "remote" sources alone and leaves
    // the rest to other factories.
    P<IInStream> createInStream(const IURI* uri, int32_t shareMode) override {
        if (!uri || !uri->isScheme(u"remote"))
            return nullptr;
        return CDiskStreamFactory::createInStream(localOf(uri).get(), shareMode);
    }
};

class CLocalProgress : public ICopyLocalProgessListener {
public:
    explicit CLocalProgress(int stopAt = 1 << 30) : m_stopAt(stopAt) {}
    bool onProgress(const String& name, uint64_t done, uint64_t total) override {
        names.push_back(utf8(name));
        lastDone = done;
        lastTotal = total;
        // Same counting as in CProgress: with stopAt 2 the second call answers false.
        return static_cast<int>(names.size()) < m_stopAt;
    }
    std::vector<std::string> names;
    uint64_t lastDone = 0;
    uint64_t lastTotal = 0;

private:
    int m_stopAt;
};

class CCopyLocalTest : public CSystemFileOperationsTest {
protected:
    // The managers are shared by the whole process, so what is added here must be taken out again
    // in TearDown, or later tests would still find the "remote" scheme.
    void SetUp() override {
        getFileSystemManager()->addFileSystem(remoteFiles.get());
        getStreamManager()->addStreamFactory(remoteStreams.get());
    }
    // Runs before the fixture's members are destroyed, so both objects still exist while they are
    // removed.
    void TearDown() override {
        getFileSystemManager()->removeFileSystem(remoteFiles.get());
        getStreamManager()->removeStreamFactory(remoteStreams.get());
    }
    // Builds a URI from the scheme and the local path and leaves the other parts null. The path is
    // that of the temporary file, which localOf later reads back.
    P<IURI> remote(const std::string& name) {
        return makeURI(String("remote"), fromLocal(temp.path(name)), String(SNull()),
                       String(SNull()), String(SNull()), String(SNull()), String(SNull()));
    }
    P<CRemoteFileSystem> remoteFiles = newObject<CRemoteFileSystem>();
    P<CRemoteStreams> remoteStreams = newObject<CRemoteStreams>();
};

TEST_F(CCopyLocalTest, CopiesUnderAFreeCheckedName) {
    std::string data(200000, 'r');
    fs::create_directory(temp.path("far"));
    temp.write("far/a.b.jpg", data);
    temp.write("far/odd:name?.txt", "odd");
    P<IURI> local = temp.uri("local/");

    // A "file" URI is local already: nothing is copied.
    P<IURI> same = system->copyFileLocal(local.get(), temp.uri("far/a.b.jpg").get(), nullptr);
    EXPECT_EQ(utf8(temp.uri("far/a.b.jpg")->getDescription()), utf8(same->getDescription()));
    // Not even the target folder is created when there is nothing to copy.
    EXPECT_FALSE(temp.exists("local"));

    CLocalProgress progress;
    P<IURI> first = system->copyFileLocal(local.get(), remote("far/a.b.jpg").get(), &progress);
    EXPECT_EQ(temp.path("local/a.b.jpg"), pathOf(first));
    EXPECT_EQ(data, temp.read("local/a.b.jpg"));
    // 200000 bytes are three full blocks, 196605 bytes, and a last one of 3395, which makes four
    // calls.
    EXPECT_EQ(4u, progress.names.size());  // blocks of 65535 bytes
    EXPECT_EQ("a.b.jpg", progress.names.back());
    EXPECT_EQ(data.size(), progress.lastDone);
    EXPECT_EQ(data.size(), progress.lastTotal);

    // The name is taken: the existing file stays, the copy gets a number.
    P<IURI> second = system->copyFileLocal(local.get(), remote("far/a.b.jpg").get(), nullptr);
    std::string name = fs::path(pathOf(second)).filename().string();
    // The number goes before the last dot, so "a.b.jpg" becomes "a.b-" with one to five digits and
    // then ".jpg". The exact number is left open.
    EXPECT_TRUE(std::regex_match(name, std::regex("a\\.b-[0-9]{1,5}\\.jpg"))) << name;
    EXPECT_EQ(data, temp.read("local/" + name));
    EXPECT_EQ(data, temp.read("local/a.b.jpg"));

    P<IURI> odd = system->copyFileLocal(local.get(), remote("far/odd:name?.txt").get(), nullptr);
    // The ':' and the '?' of the source name each become '_' in the local name.
    EXPECT_EQ(temp.path("local/odd_name_.txt"), pathOf(odd));

    // A cancel leaves nothing of the copy; a missing source gives null.
    CLocalProgress cancel(2);
    // Cancels at the second of the four calls, when part of the data has already been copied.
    EXPECT_EQ(nullptr,
              system->copyFileLocal(temp.uri("cancel/").get(), remote("far/a.b.jpg").get(),
                                    &cancel));
    // The folder "cancel" itself was created and stays; is_empty would raise if it were missing.
    EXPECT_TRUE(fs::is_empty(temp.path("cancel")));
    EXPECT_EQ(nullptr, system->copyFileLocal(local.get(), remote("far/none").get(), nullptr));
}

TEST_F(CSystemFileOperationsTest, MakeAbsoluteURIReBasesInsideTheNewBaseOnly) {
    struct SCase {
        const char* uri;
        const char* oldBase;
        const char* newBase;
        const char* expected;  // null: no result
    } cases[] = {
        {"file:///old/a/b.jpg", "file:///old/", "file:///new/", "file:///new/a/b.jpg"},
        {"a/b.jpg", "", "file:///new/", "file:///new/a/b.jpg"},
        {"wpd://dev/DCIM/x:y.jpg", "wpd://dev/", "file:///new/", "file:///new/DCIM/x_3Ay.jpg"},
        {"../../etc/passwd", "", "file:///new/", nullptr},
        {"file:///elsewhere/b.jpg", "file:///old/", "file:///new/", nullptr},
        {"file:///old/b.jpg", "file:///old", "file:///new/", nullptr},
        {"file:///old/b.jpg", "file:///old/", "file:///new", nullptr},
        {"", "file:///old/", "file:///new/", nullptr},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        P<IURI> result = system->makeAbsoluteURI(makeURI(String(c.uri)).get(),
                                                 makeURI(String(c.oldBase)).get(),
                                                 makeURI(String(c.newBase)).get());
        if (c.expected == nullptr) {
            // The text after << is evaluated only when the check fails, and then the result is not
            // null, so reading its description is valid.
            EXPECT_EQ(nullptr, result) << i << ": " << utf8(result->getDescription());
        } else {
            // Stops the test on null, because the next line dereferences the result.
            ASSERT_NE(nullptr, result) << i;
            EXPECT_EQ(c.expected, utf8(result->getDescription())) << i;
        }
    }
}

TEST_F(CSystemFileOperationsTest, AssociatedExecutableIsARunnableProgramOrNone) {
    temp.write("x.lumi-unknown-kind", "?");
    P<IURI> program = system->getAssociatedExecutable(temp.uri("x.lumi-unknown-kind").get());
    // Which program is found, if any, depends on the machine. Both answers pass, but a program
    // that is returned must be executable by this user.
    if (program) {
        EXPECT_EQ(0, ::access(pathOf(program).c_str(), X_OK));
    }
    // An empty URI names no file and gives null without an error.
    EXPECT_EQ(nullptr, system->getAssociatedExecutable(makeURI(String("")).get()));
}

}  // namespace
}  // namespace system_file_operations_test
}  // namespace peru::win32
