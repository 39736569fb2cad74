// The file collector over a real temporary tree (depth-first order,
// extensions, links that lead back, a name that is not UTF-8) and over a
// fake file system that fails or never ends (errors, Cancel clicked with
// xdotool).
#include "common/dialog/wx/file_collector.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>

#include "common/dialog/wx/file_collector_dialog.h"
#include "common/dialog/wx/file_search.h"
#include "peru/array.h"
#include "peru/cast.h"
#include "peru/file_system_manager.h"
#include "peru/uri.h"
#include "peru/win32/file_system.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/utf8_text.h"
#include "support/child_process.h"
#include "support/gui_app.h"
#include "support/temp_folder.h"

namespace {

using common::dialog::wx::CFileCollector;
using common::dialog::wx::CFileSearch;

/// The listed names of a fake folder; a name ending in "/" is a folder.
std::vector<std::string> fakeEntries(bool endless) {
    // Listing one folder adds two more, so the number of folders still to be searched keeps
    // growing and the search cannot come to an end by itself.
    if (endless)
        return {"a.jpg", "one/", "two/"};
    std::vector<std::string> names;
    for (int i = 0; i < 20; ++i)
        names.push_back("file" + std::to_string(i) + ".jpg");
    return names;
}

/// Serves "fake" URIs: every folder holds twenty files, or (endless) a file
/// and two subfolders, after a pause, for ever.
class CFakeFileSystem : public peru::win32::CFileSystem {
public:
    // Stands before the first entry when created: moveToNext must have returned true before getURI
    // or isFolder is called, since both read the name at m_next - 1.
    class CCursor : public peru::CObject, public virtual peru::IFileObjectCursor {
    public:
        CCursor(CFakeFileSystem* owner, const peru::String& folder)
            : m_owner(owner), m_folder(folder), m_names(fakeEntries(owner->endless)) {}
        bool moveToNext() override {
            // The count is shared by every cursor of this file system and also includes the calls
            // that find the end. With failAtEntry at 10, nine entries are delivered and the tenth
            // call throws. It is raised before the comparison, so 0 never matches.
            if (++m_owner->entriesServed == m_owner->failAtEntry)
                throw peru::CException(u"the disk is on fire", u"Test error");
            // After the increment m_next is the position counted from 1. With twenty names the
            // twentieth call is still true and the next one is false.
            return ++m_next <= m_names.size();
        }
        peru::P<peru::IURI> getURI() override {
            return peru::makeURI(u"fake://" + m_folder +
                                 peru::win32::fromUTF8Bytes(m_names[m_next - 1]));
        }
        bool isFolder() override { return m_names[m_next - 1].back() == '/'; }
        bool isLink() override { return false; }
        peru::P<peru::IFileObject> getFileObject() override { return nullptr; }
        peru::P<peru::IIcon> getIcon(bool) override { return nullptr; }
        peru::P<peru::IURI> getIconURI(bool) override { return nullptr; }
        peru::P<peru::IFileObjectCursor> createCursor() override { return nullptr; }

    private:
        // Not a counted reference, so the file system has to outlive its cursors. The fixture
        // holds it in m_fake.
        CFakeFileSystem* m_owner;
        peru::String m_folder;
        std::vector<std::string> m_names;
        size_t m_next = 0;
    };

    bool isURISupported(const peru::IURI* uri) override { return uri->isScheme(u"fake"); }
    peru::P<peru::IFileObjectCursor> createFolderCursor(const peru::IURI* uri,
                                                        const peru::String&) override {
        // The pause limits how fast the endless tree grows while the test waits for its click.
        if (endless)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return peru::newObject<CCursor>(this, uri->getPath());
    }

    // Set this before the search starts: a cursor takes its list of names when it is created.
    bool endless = false;
    int failAtEntry = 0;  // 0: never
    // Atomic, so the count stays right even when folders are listed on another thread than the
    // test's.
    std::atomic<int> entriesServed{0};
};

class CFileCollectorTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        peru::newArray(m_chosen);
        peru::newArray(m_result);
        // An entry left from before. No expected list contains it, so every comparison also shows
        // that collect replaces the old content instead of adding to it.
        m_result->add(peru::makeURI(u"file:///stale").get());
        for (const char* folder : {"B/deep", "c"})
            std::filesystem::create_directories(m_tree.path(folder));
        for (const char* file : {"a.jpg", "B/x.JPG", "B/deep/z.jpg", "c/y.jpg", "c/note.txt",
                                 "d.png", "bild.\xC3\x84RW"})
            m_tree.write(file, file);
        // Both links lead back into the tree. "loop" points to its root, and "../c" is resolved
        // from the folder that holds the link, so c/again is c itself. A search that followed them
        // blindly would go round in circles.
        std::filesystem::create_directory_symlink(m_tree.path(), m_tree.path("loop"));
        std::filesystem::create_directory_symlink("../c", m_tree.path("c/again"));
    }
    void TearDown() override {
        // The manager serves the whole process, so a fake left in it would go on answering for its
        // scheme in later tests.
        if (m_fake)
            peru::getFileSystemManager()->removeFileSystem(m_fake.get());
    }

    // The flag decides what the collector takes the name for, whatever is on disk. A folder chosen
    // without it is handled as a file.
    void choose(const std::string& name, bool folder = false) {
        m_chosen->add(peru::win32::toFileURI(m_tree.path(name), folder).get());
    }
    /// The result as paths below the tree (names byte for byte).
    std::vector<std::string> result() {
        std::vector<std::string> paths;
        const std::string root = m_tree.path() + "/";
        for (int32_t i = 0; i < m_result->getCount(); ++i) {
            std::string path = peru::win32::toLocalPath(peru::cast<peru::IURI>(m_result->get(i)));
            // Searching backwards from position 0 can match only at the start, so this tests for
            // the prefix. A path outside the tree is kept whole and shows up as such in a failed
            // comparison.
            paths.push_back(path.rfind(root, 0) == 0 ? path.substr(root.size()) : path);
        }
        return paths;
    }
    CFakeFileSystem* addFakeFileSystem() {
        // m_fake keeps the object alive for the test and lets TearDown find it. The returned
        // pointer is for setting endless or failAtEntry.
        m_fake = peru::newObject<CFakeFileSystem>();
        peru::getFileSystemManager()->addFileSystem(m_fake.get());
        return m_fake.get();
    }

    lumi_test::CTempFolder m_tree;
    peru::P<peru::IArray> m_chosen;
    peru::P<peru::IArray> m_result;
    peru::P<CFakeFileSystem> m_fake;
};

struct SCollectCase {
    std::vector<std::string> chosen;  // below the tree; "/" at the end for folders
    std::vector<wxString> extensions;
    std::vector<std::string> expected;
};

// A folder's files come before its subfolders, and the folder listed last is searched first, so c/
// precedes B/. Chosen files follow at the end in the order chosen, and the extensions do not apply
// to them: d.png stays although ".jpg" was asked for. Extensions match in any case, also beyond
// ASCII, as .ärw finds .ÄRW.
TEST_F(CFileCollectorTest, CollectsDepthFirstOnceEachThenTheChosenFiles) {
    const SCollectCase cases[] = {
        // The root lists a.jpg, B/, bild.ÄRW, c/, d.png, loop/; loop/ and
        // c/again/ lead back to folders already listed.
        {{"/"}, {".jpg"}, {"a.jpg", "c/y.jpg", "B/x.JPG", "B/deep/z.jpg"}},
        {{"/"},
         {},
         {"a.jpg", "bild.\xC3\x84RW", "d.png", "c/note.txt", "c/y.jpg", "B/x.JPG", "B/deep/z.jpg"}},
        {{"/"}, {wxString::FromUTF8(".\xC3\xA4rw")}, {"bild.\xC3\x84RW"}},
        {{"B/", "c/"}, {".jpg"}, {"c/y.jpg", "B/x.JPG", "B/deep/z.jpg"}},
        {{"d.png", "c/", "a.jpg"}, {".jpg"}, {"c/y.jpg", "d.png", "a.jpg"}},
        // A folder named without "/" is a file to the collector.
        {{"c"}, {".jpg"}, {"c"}},
        // A link to a folder elsewhere is followed once.
        {{"loop/"},
         {".jpg", ".png"},
         {"loop/a.jpg", "loop/d.png", "loop/c/y.jpg", "loop/B/x.JPG", "loop/B/deep/z.jpg"}},
        {{}, {".jpg"}, {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // The result is not cleared here, so each case begins with what the previous one left and
        // relies on collect to remove it.
        m_chosen->clear();
        for (const std::string& name : cases[i].chosen) {
            // The slash serves as the folder mark in the table and is taken off before the path is
            // built.
            bool folder = !name.empty() && name.back() == '/';
            choose(folder ? name.substr(0, name.size() - 1) : name, folder);
        }
        wxArrayString extensions;
        for (const wxString& extension : cases[i].extensions)
            extensions.Add(extension);
        CFileCollector collector(nullptr);
        collector.collect(m_chosen.get(), extensions, m_result.get());
        EXPECT_EQ(result(), cases[i].expected);
    }
}

TEST_F(CFileCollectorTest, NameThatIsNotUtf8OpensTheSameFile) {
    // The byte FF cannot occur in UTF-8, so the name survives only if no step on the way converts
    // it with loss.
    const std::string name = "c/bad\xFF.jpg";
    // Sends the path to a URI and back first. If that already changes it, the collector cannot do
    // better and the test is skipped.
    if (peru::win32::toLocalPath(peru::win32::toFileURI(m_tree.path(name), false).get()) !=
        m_tree.path(name))
        GTEST_SKIP() << "the file system layer's URIs do not keep names that are not UTF-8";
    m_tree.write(name, name);
    choose("c", true);
    CFileCollector collector(nullptr);
    wxArrayString extensions;
    extensions.Add(".jpg");
    collector.collect(m_chosen.get(), extensions, m_result.get());
    ASSERT_EQ(result(), (std::vector<std::string>{name, "c/y.jpg"}));
    struct stat collected {
    }, original{};
    std::string path = peru::win32::toLocalPath(peru::cast<peru::IURI>(m_result->get(0)));
    ASSERT_EQ(stat(path.c_str(), &collected), 0) << path;
    ASSERT_EQ(stat(m_tree.path(name).c_str(), &original), 0);
    // Both paths lie in the same tree, so equal inode numbers mean the collected path opens the
    // very file that was written and does not merely look like it.
    EXPECT_EQ(collected.st_ino, original.st_ino);
}

// With no folder there is nothing to search, so the dialog stays hidden and the files keep the
// order in which they were chosen.
TEST_F(CFileCollectorTest, OnlyFilesNeedNoDialog) {
    choose("d.png");
    choose("a.jpg");
    CFileCollector collector(nullptr);
    collector.collect(m_chosen.get(), wxArrayString(), m_result.get());
    EXPECT_EQ(result(), (std::vector<std::string>{"d.png", "a.jpg"}));
    EXPECT_FALSE(collector.getDialogForTesting()->IsShown());
}

TEST_F(CFileCollectorTest, ShowsTheSearchInItsDialog) {
    choose("B", true);
    // Created with new so that the test decides when the collector, and with it the dialog, goes.
    auto* collector = new CFileCollector(nullptr);
    collector->collect(m_chosen.get(), wxArrayString(), m_result.get());
    CFileCollector::CFileCollectorDialog* dialog = collector->getDialogForTesting();
    EXPECT_TRUE(dialog->IsShown()) << "shown until the collector goes";
    EXPECT_EQ(dialog->GetTitle(), "Searching for files");
    wxString folder = (m_tree.path() + "/B/deep/");
    // The dialog shows the folder with backslashes. The last one searched is B/deep, since a
    // folder comes before its subfolders.
    folder.Replace("/", "\\");
    EXPECT_TRUE(dialog->FindWindow(wxID_CANCEL));
    // The dialog's first child holds the four texts: the folder is the second and the count the
    // fourth. The count is 2 for B/x.JPG and B/deep/z.jpg.
    auto texts = dialog->GetChildren()[0]->GetChildren();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1]->GetLabel(), folder);
    EXPECT_EQ(texts[3]->GetLabel(), "2");
    delete collector;
}

/// The URIs of `uris` as texts.
std::vector<std::string> textsOf(peru::IArray* uris) {
    // Gives whole addresses, unlike result(), because the fake scheme has no local paths.
    std::vector<std::string> texts;
    for (int32_t i = 0; i < uris->getCount(); ++i)
        texts.push_back(
            peru::win32::toUTF8Bytes(peru::cast<peru::IURI>(uris->get(i))->toUTF8String()));
    return texts;
}

TEST_F(CFileCollectorTest, FolderFailingMidwayIsNamedAndTheSearchGoesOn) {
    CFakeFileSystem* fake = addFakeFileSystem();
    // The last chosen folder is listed first: its tenth entry fails.
    fake->failAtEntry = 10;
    m_chosen->add(peru::makeURI(u"fake:///top/").get());
    m_chosen->add(peru::makeURI(u"fake:///other/").get());
    auto* collector = new CFileCollector(nullptr);
    collector->collect(m_chosen.get(), wxArrayString(), m_result.get());
    // A wait of 0 does not block but asks whether the signal is set: the search must have ended by
    // the time collect returns.
    EXPECT_TRUE(collector->getDialogForTesting()->getFinishedSignal()->wait(0));
    std::vector<std::string> found = textsOf(m_result.get());
    ASSERT_EQ(found.size(), 9u + 20u);
    EXPECT_EQ(found[8], "fake:///other/file8.jpg") << "what the failing folder gave is kept";
    EXPECT_EQ(found[9], "fake:///top/file0.jpg");
    EXPECT_EQ(textsOf(collector->getUnreadableFolders().get()),
              std::vector<std::string>{"fake:///other/"});
    delete collector;  // the sanitizer pass checks that nothing touches it later
}

TEST_F(CFileCollectorTest, ChosenFoldersThatCannotBeListedAreNamed) {
    // Two ways to fail: a scheme that no file system supports and a local folder that does not
    // exist.
    const char* const uris[] = {"nosuchscheme:///x/", "file:///no/such/folder/here/"};
    for (const char* text : uris)
        m_chosen->add(peru::makeURI(peru::String(text)).get());
    choose("a.jpg");
    CFileCollector collector(nullptr);
    collector.collect(m_chosen.get(), wxArrayString(), m_result.get());
    EXPECT_EQ(result(), std::vector<std::string>{"a.jpg"});
    // The folder chosen last is searched first, so the names come in the reverse of the order
    // chosen.
    EXPECT_EQ(textsOf(collector.getUnreadableFolders().get()),
              (std::vector<std::string>{uris[1], uris[0]}));
    EXPECT_EQ(m_chosen->getCount(), 3) << "the choice is left as it was";
}

TEST_F(CFileCollectorTest, CancelClickedGivesNothing) {
    addFakeFileSystem()->endless = true;
    m_chosen->add(peru::makeURI(u"fake:///top/").get());
    choose("a.jpg");
    CFileCollector collector(nullptr);
    CFileCollector::CFileCollectorDialog* dialog = collector.getDialogForTesting();
    // Started from the queued call below, while collect is waiting. It must be joined before it
    // goes out of scope, since destroying a running std::thread ends the program.
    std::thread clicker;
    // Runs inside collect's wait, once the dialog shows.
    dialog->CallAfter([&] {
        // Read once the dialog is up, because the button has no settled place on the screen before
        // that.
        wxRect button = dialog->FindWindow(wxID_CANCEL)->GetScreenRect();
        wxPoint centre(button.x + button.width / 2, button.y + button.height / 2);
        std::string command = "sleep 0.5; xdotool mousemove " + std::to_string(centre.x) + " " +
                              std::to_string(centre.y) + " click 1";
        // A thread of its own, as running the command here would block the loop that has to
        // receive the click. The command is captured by copy because the local string is gone when
        // this call returns.
        clicker = std::thread([command] { lumi_test::run(command); });
    });
    collector.collect(m_chosen.get(), wxArrayString(), m_result.get());
    clicker.join();
    // Shows that the search ended because of the click and not for some other reason.
    EXPECT_TRUE(dialog->getCancelSignal()->wait(0));
    EXPECT_EQ(m_result->getCount(), 0) << "the chosen file is dropped too";
}

// Does two jobs: its presence makes the test act as the child, and its value is the path of the
// tree to search.
constexpr const char* kUnreadableChildVariable = "LUMI_TEST_UNREADABLE_TREE";
// Differs from the exit code of a failed test run, so the parent can tell an unreachable tree,
// which skips the test, from failed checks.
constexpr int kChildCannotReachTree = 77;

constexpr int kManyPictures = 2000;

/// The search over a tree with a folder that cannot be listed at its top and one three
/// levels down, a link to a folder that is gone and a folder of many pictures: it goes
/// past both locked folders, naming them, and finds every readable picture.
void expectSearchPassesTheLockedFolders(const std::string& tree) {
    // The search runs directly on a plain state, without a dialog or a collector.
    common::dialog::wx::CPlainFileSearchState state;
    state.folders.push_back(peru::win32::toFileURI(tree, true));
    wxArrayString extensions;
    extensions.Add(".jpg");
    CFileSearch search(state, extensions);
    search.run([] { return false; });
    std::vector<std::string> unreadable;
    for (const peru::P<peru::IURI>& folder : state.unreadable)
        unreadable.push_back(peru::win32::toLocalPath(folder.get()));
    // The order is part of the check: the locked folder at the top is met before the one deeper
    // down. The link to the vanished folder must not be named, as the list holds just these two.
    EXPECT_EQ(unreadable, (std::vector<std::string>{tree + "/locked", tree + "/a/b/c/locked"}));
    std::set<std::string> found;
    for (const peru::P<peru::IURI>& file : state.found)
        found.insert(peru::win32::toLocalPath(file.get()));
    // The set drops duplicates, so equal sizes mean that no file was reported twice.
    EXPECT_EQ(found.size(), state.found.size()) << "each file once";
    // The 2000 pictures plus a.jpg and deep.jpg. Both hidden.jpg files lie in locked folders and
    // must not be counted.
    EXPECT_EQ(found.size(), size_t(kManyPictures) + 2);
    EXPECT_TRUE(found.count(tree + "/a.jpg"));
    EXPECT_TRUE(found.count(tree + "/a/b/c/deep.jpg"));
    EXPECT_TRUE(found.count(tree + "/many/p1999.jpg"));
}

// CI runs as root, whom no mode stops: the search then runs in a child that
// drops to an unprivileged user (util-linux's setpriv) and runs this test
// alone.
TEST(CFileSearchTest, UnreadableFoldersArePassedAndNamed) {
    // The same test serves as parent and child. In the child it neither builds the tree nor
    // changes modes, and failed checks reach the parent through the exit code of the test program.
    if (const char* tree = std::getenv(kUnreadableChildVariable)) {
        // Checked first because a closed folder above the tree would make every later check fail
        // for a reason unrelated to the search. _Exit ends the child at once with the agreed code.
        if (::access(tree, R_OK | X_OK) != 0)
            std::_Exit(kChildCannotReachTree);
        expectSearchPassesTheLockedFolders(tree);
        return;
    }
    lumi_test::CTempFolder temp;
    const std::string tree = temp.path("tree");
    std::filesystem::create_directories(tree + "/locked");
    std::filesystem::create_directories(tree + "/a/b/c/locked");
    std::filesystem::create_directories(tree + "/many");
    // The target is never created, so the link leads nowhere from the start.
    std::filesystem::create_directory_symlink(tree + "/vanished", tree + "/gone");
    for (const char* file : {"tree/a.jpg", "tree/locked/hidden.jpg", "tree/a/b/c/deep.jpg",
                             "tree/a/b/c/locked/hidden.jpg"})
        temp.write(file, file);
    for (int i = 0; i < kManyPictures; ++i)
        temp.write("tree/many/p" + std::to_string(i) + ".jpg", "p");
    // The child runs as another user and must be able to pass through the temporary folder to
    // reach the tree.
    ASSERT_EQ(0, ::chmod(temp.path().c_str(), 0755));
    // Done after all files are written. Mode 0 takes away listing and entering, so another user
    // could no longer create hidden.jpg inside.
    for (const char* locked : {"/locked", "/a/b/c/locked"})
        ASSERT_EQ(0, ::chmod((tree + locked).c_str(), 0));
    if (::geteuid() != 0) {
        expectSearchPassesTheLockedFolders(tree);
        for (const char* locked : {"/locked", "/a/b/c/locked"})
            ::chmod((tree + locked).c_str(), 0755);  // so that the folder can be removed
        return;
    }
    char self[PATH_MAX] = {};
    // readlink does not end the text with a zero. The array starts out zeroed and one byte is held
    // back, so the path is terminated even at full length.
    ASSERT_GT(::readlink("/proc/self/exe", self, sizeof(self) - 1), 0);
    // The leak check of a sanitizer build stays with the parent: the child
    // only judges the search.
    lumi_test::CChildProcess child(
        {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "env",
         std::string(kUnreadableChildVariable) + "=" + tree, "ASAN_OPTIONS=detect_leaks=0", self,
         "--gtest_filter=CFileSearchTest.UnreadableFoldersArePassedAndNamed"});
    if (!child.isStarted())
        GTEST_SKIP() << "setpriv (util-linux) is missing: no unprivileged child";
    // Polls until the child ends, as its exit code is needed below.
    while (!child.hasEnded())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (child.exitCode() == kChildCannotReachTree)
        GTEST_SKIP() << "an unprivileged user cannot reach the temporary folder " << tree;
    // The test program returns 0 when no check failed, so any other code apart from the one
    // handled above is a failure of the child's checks.
    EXPECT_EQ(0, child.exitCode()) << "the unprivileged child's checks failed (see its output)";
}

}  // namespace
