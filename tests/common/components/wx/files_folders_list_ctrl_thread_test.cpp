// Tests of the file list's fetch thread with the list's receiving side: the
// batches of 76 for real folders of many sizes, cancels, errors of the base
// library and others, which entries are kept, and fills that overlap.
#include "common/components/wx/files_folders_list_ctrl_thread.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "common/components/wx/files_folders_list_ctrl_fetch_receiver.h"
#include "peru/exception.h"
#include "peru/uri.h"
#include "peru/win32/file_system.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/utf8_text.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/temp_folder.h"

namespace common::components::wx {
namespace {

namespace fs = std::filesystem;
using peru::P;
using peru::testing::runMainLoopFor;
using peru::testing::runMainLoopUntil;

/// Wraps a real cursor: raises at a given move, or waits at each move.
class CScriptedCursor : public peru::CObject, public virtual peru::IFileObjectCursor {
public:
    CScriptedCursor(const P<peru::IFileObjectCursor>& inner, int failAt, bool foreign, int delayMs)
        : m_inner(inner), m_failAt(failAt), m_foreign(foreign), m_delayMs(delayMs) {}
    bool moveToNext() override {
        if (++m_moves == m_failAt) {
            if (m_foreign)
                throw std::runtime_error("not one of ours");
            throw peru::CError(peru::String(u"the disk went away"));
        }
        if (m_delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(m_delayMs));
        return m_inner->moveToNext();
    }
    P<peru::IURI> getURI() override { return m_inner->getURI(); }
    bool isFolder() override { return m_inner->isFolder(); }
    bool isLink() override { return m_inner->isLink(); }
    P<peru::IFileObject> getFileObject() override { return m_inner->getFileObject(); }
    P<peru::IIcon> getIcon(bool open) override { return m_inner->getIcon(open); }
    P<peru::IURI> getIconURI(bool open) override { return m_inner->getIconURI(open); }
    P<peru::IFileObjectCursor> createCursor() override { return m_inner->createCursor(); }

private:
    P<peru::IFileObjectCursor> m_inner;
    int m_failAt;
    bool m_foreign;
    int m_delayMs;
    int m_moves = 0;
};

class CScriptedFileSystem : public peru::win32::CFileSystem {
public:
    int failAt = 0;
    bool foreign = false;
    int delayMs = 0;
    P<peru::IFileObjectCursor> createShellFolderCursor(const peru::IURI* uri) override {
        return peru::newObject<CScriptedCursor>(CFileSystem::createShellFolderCursor(uri), failAt,
                                                foreign, delayMs);
    }
};

/// The list's stand-in: keeps the batches and errors posted to it.
class CRecordingList : public wxEvtHandler {
public:
    CRecordingList() {
        Bind(CFilesFoldersListCtrlAddEvent::eventType(), [this](CFilesFoldersListCtrlAddEvent& e) {
            std::vector<std::string> names;
            for (const auto& item : e.items)
                names.push_back(peru::win32::toUTF8Bytes(item->getName()));
            batches.push_back({e.generation, e.isLast, names});
        });
        Bind(CFilesFoldersListCtrlErrorEvent::eventType(),
             [this](CFilesFoldersListCtrlErrorEvent& e) {
                 errors.push_back(peru::win32::toUTF8Bytes(e.error->getText()));
             });
    }
    struct SBatch {
        int64_t generation;
        bool isLast;
        std::vector<std::string> names;
    };
    std::vector<size_t> sizes() const {
        std::vector<size_t> sizes;
        for (const SBatch& batch : batches)
            sizes.push_back(batch.names.size());
        return sizes;
    }
    bool lastArrived() const { return !batches.empty() && batches.back().isLast; }
    std::vector<SBatch> batches;
    std::vector<std::string> errors;
};

class CFilesFoldersListCtrlThreadTest : public lumi_test::CGuiTest {
protected:
    /// Starts fill `generation` of `folder`.
    void fetch(const std::string& folder, int64_t generation, bool includeFolders = false) {
        receiver.beginFill(generation);
        auto* thread = new CFilesFoldersListCtrlThread(&receiver, fileSystem,
                                                       peru::win32::toFileURI(folder, true).get(),
                                                       includeFolders, generation);
        ASSERT_EQ(wxTHREAD_NO_ERROR, thread->Create());
        m_running = thread;
        ASSERT_EQ(wxTHREAD_NO_ERROR, thread->Run());
    }
    void files(const std::string& folder, int count) {
        fs::create_directories(temp.path(folder));
        for (int i = 0; i < count; ++i)
            temp.write(folder + "/f" + std::to_string(i), "");
    }
    /// Waits for the fetch's end report and the events it posted.
    void settle() {
        ASSERT_TRUE(receiver.waitForEnd(10000));
        runMainLoopFor(std::chrono::milliseconds(50));
    }

    lumi_test::CTempFolder temp;
    P<CScriptedFileSystem> fileSystem = peru::newObject<CScriptedFileSystem>();
    CRecordingList list;
    CFilesFoldersListCtrlFetchReceiver receiver{&list};
    CFilesFoldersListCtrlThread* m_running = nullptr;
};

TEST_F(CFilesFoldersListCtrlThreadTest, EntriesArriveInBatchesOf76WithTheLastMarked) {
    const struct {
        int count;
        std::vector<size_t> batches;
    } cases[] = {
        {0, {0}}, {75, {75}}, {76, {76, 0}}, {77, {76, 1}}, {152, {76, 76, 0}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const std::string folder = "n" + std::to_string(cases[i].count);
        files(folder, cases[i].count);
        list.batches.clear();
        fetch(temp.path(folder), int64_t(i) + 1);
        settle();
        EXPECT_EQ(cases[i].batches, list.sizes());
        EXPECT_TRUE(list.lastArrived());
        EXPECT_TRUE(list.errors.empty());
    }
}

TEST_F(CFilesFoldersListCtrlThreadTest, OnlyNavigableFoldersAndOnlyWhenAsked) {
    files("mixed", 2);
    fs::create_directories(temp.path("mixed/sub"));
    fetch(temp.path("mixed"), 1, false);
    settle();
    EXPECT_EQ((std::vector<std::string>{"f0", "f1"}), list.batches.back().names);
    list.batches.clear();
    fetch(temp.path("mixed"), 2, true);
    settle();
    EXPECT_EQ((std::vector<std::string>{"f0", "f1", "sub"}), list.batches.back().names);

    // The desktop holds the trash, a folder outside the file system: never
    // listed, even with folders.
    list.batches.clear();
    receiver.beginFill(3);
    auto* thread = new CFilesFoldersListCtrlThread(
        &receiver, fileSystem, peru::makeURI(peru::String("shellid:/")).get(), true, 3);
    ASSERT_EQ(wxTHREAD_NO_ERROR, thread->Create());
    ASSERT_EQ(wxTHREAD_NO_ERROR, thread->Run());
    settle();
    ASSERT_FALSE(list.batches.empty());
    for (const std::string& name : list.batches.back().names)
        EXPECT_NE("Trash", name);
}

TEST_F(CFilesFoldersListCtrlThreadTest, ErrorsEndTheFetchWithWhatWasGathered) {
    files("twelve", 12);
    fileSystem->failAt = 10;
    fetch(temp.path("twelve"), 1);
    settle();
    ASSERT_EQ(std::vector<size_t>{9}, list.sizes());
    EXPECT_TRUE(list.lastArrived());
    EXPECT_EQ(std::vector<std::string>{"the disk went away"}, list.errors);

    list.batches.clear();
    list.errors.clear();
    fileSystem->foreign = true;
    fetch(temp.path("twelve"), 2);
    settle();
    EXPECT_TRUE(list.batches.empty());
    EXPECT_EQ(std::vector<std::string>{"unknown error in file fetcher thread"}, list.errors);
}

TEST_F(CFilesFoldersListCtrlThreadTest, ACancelPostsNoLastBatchAndALaterFillSeesOnlyItsOwn) {
    files("slow", 1000);
    files("fast", 3);
    fileSystem->delayMs = 2;
    fetch(temp.path("slow"), 1);
    ASSERT_TRUE(runMainLoopUntil([&] { return !list.batches.empty(); }));
    m_running->Delete();
    settle();
    EXPECT_FALSE(list.lastArrived());
    EXPECT_FALSE(receiver.isFetching());
    for (const auto& batch : list.batches)
        EXPECT_EQ(76u, batch.names.size());

    // A new fill while the old fetch still runs: the old fill's reports
    // change nothing and its entries never reach the new fill.
    list.batches.clear();
    fetch(temp.path("slow"), 2);
    ASSERT_TRUE(runMainLoopUntil([&] { return !list.batches.empty(); }));
    CFilesFoldersListCtrlThread* old = m_running;
    fileSystem->delayMs = 0;
    fetch(temp.path("fast"), 3);
    settle();
    old->Delete();
    runMainLoopFor(std::chrono::milliseconds(100));
    std::vector<std::string> newest;
    for (const auto& batch : list.batches) {
        if (batch.generation == 3)
            newest.insert(newest.end(), batch.names.begin(), batch.names.end());
    }
    EXPECT_EQ((std::vector<std::string>{"f0", "f1", "f2"}), newest);
    EXPECT_TRUE(list.batches.back().isLast);
    EXPECT_EQ(3, list.batches.back().generation);
}

}  // namespace
}  // namespace common::components::wx
