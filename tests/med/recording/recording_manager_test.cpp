// The recording manager over a folder of the test: adding, removal with the
// retried deletion of discarded files, hostile paths of project entries that
// must stay in place, copying by base name, clearing, a folder per project,
// and the folders of two editors side by side.
#include "med/recording/recording_manager.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "med/core/error.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using med::CMusicItem;
using med::CRecordingManager;
using peru::P;

class CRecordingManagerTest : public ::testing::Test {
protected:
    lumi_test::CTempFolder root;
    std::string shared = root.path("tlm_tmp/Recording");
    std::vector<std::string> logged;
    P<CRecordingManager> manager = makeManager();
    /// The open project's folder.
    std::string folder;

    void SetUp() override {
        manager->createFolder();
        folder = manager->getFolder().GetPath().utf8_string();
    }

    /// Another editor's manager over the same shared folder.
    P<CRecordingManager> makeManager() {
        return peru::newObject<CRecordingManager>(
            wxFileName::DirName(wxString::FromUTF8(shared)),
            [this](const wxString& text) { logged.push_back(text.utf8_string()); });
    }

    /// An item of `path` (made with some bytes unless `create` is false); the
    /// engine is not asked.
    static P<CMusicItem> item(const std::string& path, bool create = true) {
        if (create)
            lumi_test::writeBytes(path, "ID3");
        return peru::newObject<CMusicItem>(wxFileName(wxString::FromUTF8(path)), nullptr, 1.0,
                                           nullptr);
    }
    std::string inFolder(const std::string& name) const { return folder + "/" + name; }
};

TEST_F(CRecordingManagerTest, AddKeepsOneItemPerFileInOrder) {
    manager->add(item(inFolder("a.mp3")));
    manager->add(item(inFolder("b.mp3")));
    manager->add(item(inFolder("a.mp3")));
    ASSERT_EQ(2, manager->getCount());
    EXPECT_EQ("a", manager->getItem(0)->getTitle());
    EXPECT_EQ("b", manager->getItem(1)->getTitle());
    EXPECT_EQ(1, manager->find("b.mp3"));
    EXPECT_EQ(-1, manager->find("B.mp3"));
    EXPECT_EQ(-1, manager->find("b"));
    EXPECT_FALSE(manager->getItem(2));
}

TEST_F(CRecordingManagerTest, RemoveDeletesDiscardedFilesButNeverACurrentOne) {
    P<CMusicItem> first = item(inFolder("slideshow.mp3"));
    manager->add(first);
    manager->add(item(inFolder("other.mp3")));
    manager->remove(first);
    EXPECT_EQ(1, manager->getCount());
    EXPECT_FALSE(fs::exists(inFolder("slideshow.mp3")));

    // A new recording reuses the removed name: a later removal leaves it.
    P<CMusicItem> reused = item(inFolder("slideshow.mp3"));
    manager->add(reused);
    manager->removeAt(0);  // other.mp3
    EXPECT_TRUE(fs::exists(inFolder("slideshow.mp3")));
    EXPECT_FALSE(fs::exists(inFolder("other.mp3")));
    manager->removeAt(7);
    EXPECT_EQ(1, manager->getCount());
}

TEST_F(CRecordingManagerTest, RemoveRetriesFilesThatCouldNotBeDeletedBefore) {
    P<CMusicItem> locked = item(inFolder("locked.mp3"));
    manager->add(locked);
    manager->add(item(inFolder("later.mp3")));
    // A root test run ignores folder permissions: a folder in the file's place
    // cannot be deleted as a file either.
    fs::remove(inFolder("locked.mp3"));
    fs::create_directory(inFolder("locked.mp3"));
    fs::create_directory(inFolder("locked.mp3/inner"));
    manager->remove(locked);
    EXPECT_TRUE(fs::exists(inFolder("locked.mp3")));
    fs::remove_all(inFolder("locked.mp3"));
    lumi_test::writeBytes(inFolder("locked.mp3"), "ID3");
    manager->removeAt(0);
    EXPECT_FALSE(fs::exists(inFolder("locked.mp3")));
    EXPECT_FALSE(fs::exists(inFolder("later.mp3")));
}

TEST_F(CRecordingManagerTest, FilesOutsideTheRecordingFolderAreLeftAndLogged) {
    fs::create_directories(root.path("elsewhere"));
    fs::create_symlink(root.path("elsewhere"), inFolder("link"));
    const std::string victims[] = {
        root.path("elsewhere/absolute.mp3"),
        folder + "/../../../../elsewhere/dotdot.mp3",
        folder + "/link/linked.mp3",
    };
    for (const std::string& victim : victims)
        manager->add(item(victim));
    // A relative project entry resolves against the current folder.
    const fs::path previous = fs::current_path();
    fs::current_path(root.path("elsewhere"));
    manager->add(item("relative.mp3"));
    while (manager->getCount() > 0)
        manager->removeAt(0);
    fs::current_path(previous);
    for (const std::string& victim : victims)
        EXPECT_TRUE(fs::exists(victim)) << victim;
    EXPECT_TRUE(fs::exists(root.path("elsewhere/relative.mp3")));
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(std::string::npos, logged.front().find("outside the recording folder"));
}

TEST_F(CRecordingManagerTest, CopyGoesByBaseNameSkipsExistingAndRefusesEscapingNames) {
    lumi_test::CTempFolder project;
    manager->add(item(inFolder("voice.mp3")));
    manager->add(item(inFolder("kept.mp3")));
    lumi_test::writeBytes(project.path("kept.mp3"), "older");
    wxFileName escaping(wxString::FromUTF8(folder), "x.mp3");
    escaping.SetFullName("../x.mp3");
    lumi_test::writeBytes(root.path("tlm_tmp/x.mp3"), "ID3");
    manager->add(peru::newObject<CMusicItem>(escaping, nullptr, 1.0, nullptr));

    manager->copyRecordingsTo(wxString::FromUTF8(project.path()));
    EXPECT_EQ("ID3", lumi_test::readBytes(project.path("voice.mp3")));
    EXPECT_EQ("older", lumi_test::readBytes(project.path("kept.mp3")));
    EXPECT_FALSE(fs::exists(fs::path(project.path()).parent_path() / "x.mp3"));
    std::vector<std::string> copied;
    for (const auto& entry : fs::directory_iterator(project.path()))
        copied.push_back(entry.path().filename().string());
    EXPECT_EQ(2u, copied.size());
}

TEST_F(CRecordingManagerTest, ClearDeletesTheFolderAndForgetsEverything) {
    manager->add(item(inFolder("a.mp3")));
    manager->clear();
    EXPECT_EQ(0, manager->getCount());
    EXPECT_FALSE(fs::exists(folder)) << (logged.empty() ? "" : logged.back());
    EXPECT_TRUE(fs::exists(root.path("tlm_tmp")));
}

TEST_F(CRecordingManagerTest, EachOpenedProjectGetsAFolderOfItsOwn) {
    manager->add(item(inFolder("slideshow.mp3")));
    // The next project's copies go elsewhere; the open one stays until it is
    // replaced.
    const wxFileName next = manager->makeProjectFolder();
    const std::string nextPath = next.GetPath().utf8_string();
    EXPECT_NE(nextPath, folder);
    EXPECT_TRUE(fs::is_empty(nextPath));
    EXPECT_TRUE(fs::exists(inFolder("slideshow.mp3")));
    // Refused: the new folder goes, the open project keeps its own.
    manager->removeProjectFolder(next);
    EXPECT_FALSE(fs::exists(nextPath));
    EXPECT_EQ(1, manager->getCount());
    // Opened: the previous project's folder goes with its recordings.
    const wxFileName opened = manager->makeProjectFolder();
    manager->openProject(opened);
    EXPECT_EQ(0, manager->getCount());
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(manager->getFolder().GetPath(), opened.GetPath());
    // A folder the manager did not make is never deleted.
    lumi_test::CTempFolder foreign;
    lumi_test::writeBytes(foreign.path("kept.mp3"), "ID3");
    const wxFileName foreignFolder = wxFileName::DirName(wxString::FromUTF8(foreign.path()));
    manager->removeProjectFolder(foreignFolder);
    manager->openProject(foreignFolder);
    manager->clear();
    EXPECT_TRUE(fs::exists(foreign.path("kept.mp3")));
}

TEST_F(CRecordingManagerTest, TwoEditorsKeepApartAndOnlyAnEndedOnesFolderIsSwept) {
    lumi_test::writeBytes(inFolder("slideshow.mp3"), "first editor");
    P<CRecordingManager> second = makeManager();
    second->createFolder();
    const std::string secondFolder = second->getFolder().GetPath().utf8_string();
    EXPECT_NE(secondFolder, folder);
    lumi_test::writeBytes(secondFolder + "/slideshow.mp3", "second editor");
    // The second editor's end takes its folder, not the first's.
    second->clear();
    second->deleteRecordingFolder();
    EXPECT_FALSE(fs::exists(secondFolder));
    EXPECT_EQ("first editor", lumi_test::readBytes(inFolder("slideshow.mp3")));

    // An editor that ended without removing its folder (killed): its lock is
    // free, so the next editor that makes its own folder removes it.
    P<CRecordingManager> killed = makeManager();
    killed->createFolder();
    const std::string killedFolder = killed->getFolder().GetPath().utf8_string();
    killed = nullptr;
    // A main window that opens (and empties its own folder) takes nothing of
    // it yet: an autosave may be offered first.
    P<CRecordingManager> next = makeManager();
    next->deleteRecordingFolder();
    EXPECT_TRUE(fs::exists(killedFolder));
    // A folder without a lock file is nobody's to remove.
    fs::create_directories(shared + "/unknown");
    next->createFolder();
    EXPECT_FALSE(fs::exists(fs::path(killedFolder).parent_path()));
    EXPECT_EQ("first editor", lumi_test::readBytes(inFolder("slideshow.mp3")));
    EXPECT_TRUE(fs::exists(shared + "/unknown"));
    next->deleteRecordingFolder();
}

TEST_F(CRecordingManagerTest, AFolderACleanerTookIsMadeAgain) {
    fs::remove_all(root.path("tlm_tmp"));
    manager->createFolder();
    EXPECT_EQ(manager->getFolder().GetPath().utf8_string(), folder);
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(CRecordingManagerTest, AFolderThatIsAFileIsAClearError) {
    lumi_test::writeBytes(root.path("file"), "x");
    CRecordingManager blocked(wxFileName::DirName(wxString::FromUTF8(root.path("file"))));
    try {
        blocked.createFolder();
        FAIL() << "no error";
    } catch (const med::CError& error) {
        EXPECT_EQ(med::kCouldNotCreateDirectory, error.getCode());
        EXPECT_NE(std::string::npos, std::string(error.getString()).find(root.path("file")));
    }
}

}  // namespace
