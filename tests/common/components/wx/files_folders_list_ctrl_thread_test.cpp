// Tests of the file list's fetch thread through a list that records the
// batches and errors it receives: the batches of 76 for real folders of many
// sizes, which entries are kept, cancels, errors of the base library and
// others, and fills that overlap (the fill count).
#include "common/components/wx/files_folders_list_ctrl_thread.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "common/components/wx/files_folders_list_ctrl.h"
#include "peru/exception.h"
#include "peru/i_icon_factory.h"
#include "peru/uri.h"
#include "peru/win32/file_system.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/utf8_text.h"
#include "list_fill_wait.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/temp_folder.h"

namespace common::components::wx {
namespace files_folders_list_ctrl_thread_test {
namespace {

namespace fs = std::filesystem;
using peru::P;
using peru::testing::runMainLoopFor;
using peru::testing::runMainLoopUntil;

/// A folder read that hangs (a stalled network mount) until released.
class CStall {
public:
    // Blocks the calling thread until release. The flag is set and announced under the lock before
    // the wait, so a poller of isHanging learns that the read has arrived here. The wait checks
    // m_released itself, so a release that came first or a spurious wake-up does no harm.
    void hang() {
        std::unique_lock<std::mutex> lock(m_lock);
        m_hanging = true;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_released; });
    }
    // Stays true after the release, since nothing resets it: it tells that the read got as far as
    // the stall, not that it still waits there.
    bool isHanging() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_hanging;
    }
    // One way: once released, later calls of hang return at once.
    void release() {
        std::lock_guard<std::mutex> lock(m_lock);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_lock;  // guards the two below
    std::condition_variable m_changed;
    bool m_hanging = false;
    bool m_released = false;
};

/// Wraps a real cursor: raises at a given move, or waits at each move, or
/// hangs at the first move on `stall`; counts the cursors alive.
class CScriptedCursor : public peru::CObject, public virtual peru::IFileObjectCursor {
public:
    // The settings are copied, so a cursor keeps those it was made with. A test that sets delayUs
    // to 0 while a slow folder is being read speeds up only the folders opened after that.
    CScriptedCursor(const P<peru::IFileObjectCursor>& inner, int failAt, bool foreign, int delayUs,
                    CStall* stall, std::atomic<int>& alive)
        : m_inner(inner), m_failAt(failAt), m_foreign(foreign), m_delayUs(delayUs), m_stall(stall),
          m_alive(alive) {
        ++m_alive;
    }
    ~CScriptedCursor() override { --m_alive; }
    bool moveToNext() override {
        // Looked at before the count goes up, so only the first move can hang.
        if (m_stall && m_moves == 0)
            m_stall->hang();
        // Moves count from 1, so failAt 10 lets nine moves through and raises at the tenth, before
        // the real cursor moves. With failAt 0 no move raises, because the count is already 1 at
        // the first comparison.
        if (++m_moves == m_failAt) {
            // An exception from outside the base library carries no text the list would show; the
            // test expects a general message for it instead.
            if (m_foreign)
                throw std::runtime_error("not one of ours");
            throw peru::CError(peru::String(u"the disk went away"));
        }
        if (m_delayUs > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(m_delayUs));
        return m_inner->moveToNext();
    }
    P<peru::IURI> getURI() override { return m_inner->getURI(); }
    bool isFolder() override { return m_inner->isFolder(); }
    bool isLink() override { return m_inner->isLink(); }
    P<peru::IFileObject> getFileObject() override { return m_inner->getFileObject(); }
    P<peru::IIcon> getIcon(bool open) override { return m_inner->getIcon(open); }
    P<peru::IURI> getIconURI(bool open) override { return m_inner->getIconURI(open); }
    // Gives the real cursor's own cursor, which is neither scripted nor counted.
    P<peru::IFileObjectCursor> createCursor() override { return m_inner->createCursor(); }

private:
    P<peru::IFileObjectCursor> m_inner;
    int m_failAt;
    bool m_foreign;
    int m_delayUs;
    CStall* m_stall;
    // The counter belongs to the file system, so that object has to outlive its cursors: the
    // destructor still writes to it.
    std::atomic<int>& m_alive;
    int m_moves = 0;
};

// A real file system whose shell folder cursors misbehave as the fields say. The fields are atomic
// because a test changes them while a fetch may still be running; at their initial values a cursor
// neither raises, waits nor hangs.
class CScriptedFileSystem : public peru::win32::CFileSystem {
public:
    std::atomic<int> failAt{0};
    std::atomic<bool> foreign{false};
    std::atomic<int> delayUs{0};
    std::atomic<bool> stalls{false};
    CStall stall;
    std::atomic<int> cursorsAlive{0};
    // Reads the fields at this moment, so they must be set before the folder is shown.
    P<peru::IFileObjectCursor> createShellFolderCursor(const peru::IURI* uri) override {
        return peru::newObject<CScriptedCursor>(CFileSystem::createShellFolderCursor(uri), failAt,
                                                foreign, delayUs, stalls ? &stall : nullptr,
                                                cursorsAlive);
    }
};

/// The list, keeping every batch and error posted to it (also those of an
/// earlier fill, which it drops) and the message boxes it shows.
class CRecordingList : public CFilesFoldersListCtrl {
public:
    explicit CRecordingList(wxWindow* parent) : CFilesFoldersListCtrl(parent, wxID_ANY) {
        // Stands in for the modal box, which would block the test until somebody answered it.
        setMessageBox([this](const wxString& message, const wxString&, long) {
            messages.push_back(message.utf8_string());
            return wxOK;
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
    // Looks at the newest recorded batch only, whichever fill it came from. Tests therefore clear
    // `batches` before a new fill, or the last batch of the fill before would end their wait at
    // once.
    bool lastArrived() const { return !batches.empty() && batches.back().isLast; }
    std::vector<std::string> rowNames() const {
        std::vector<std::string> names;
        for (long row = 0; row < GetItemCount(); ++row)
            names.push_back(GetItemText(row).utf8_string());
        return names;
    }
    std::vector<SBatch> batches;
    std::vector<std::string> errors;
    std::vector<std::string> messages;

protected:
    // Records first and lets the list decide afterwards, so `batches` also holds what the list
    // then ignores. Compare with rowNames to see what was really taken over.
    void onItemsAdded(CFilesFoldersListCtrlAddEvent& event) override {
        std::vector<std::string> names;
        for (const auto& item : event.items)
            names.push_back(peru::win32::toUTF8Bytes(item->getName()));
        batches.push_back({event.generation, event.isLast, names});
        CFilesFoldersListCtrl::onItemsAdded(event);
    }
    void onFetchError(CErrorInThread& event) override {
        errors.push_back(peru::win32::toUTF8Bytes(event.error->getText()));
        CFilesFoldersListCtrl::onFetchError(event);
    }
};

// Puts a recording list on a visible frame, over the scripted file system and a temporary folder.
// Tests make files, set the script, call show and then run the main loop, since batches and errors
// reach the list as events.
class CFilesFoldersListCtrlThreadTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "list", wxDefaultPosition, wxSize(600, 400));
        list = new CRecordingList(m_frame);
        list->fileSystemChanged(fileSystem.get(), peru::getIconFactory().get());
        m_frame->Show();
    }
    void TearDown() override {
        // Destroying a frame is deferred to the event loop, so the loop runs briefly to have the
        // frame and its list deleted before the members go.
        m_frame->Destroy();
        runMainLoopFor(std::chrono::milliseconds(20));
    }
    void show(const std::string& folder) {
        list->folderSelected(peru::win32::toFileURI(folder, true).get());
    }
    // Makes empty files f0 to f(count-1); a count of 0 still makes the folder.
    void files(const std::string& folder, int count) {
        fs::create_directories(temp.path(folder));
        for (int i = 0; i < count; ++i)
            temp.write(folder + "/f" + std::to_string(i), "");
    }
    /// Waits for the fetch's end and the events it posted.
    void settle() {
        list_testing::waitForFill(*list);
    }

    lumi_test::CTempFolder temp;
    P<CScriptedFileSystem> fileSystem = peru::newObject<CScriptedFileSystem>();
    wxFrame* m_frame = nullptr;
    // Owned by the frame as its child window. A test that deletes it itself sets this to null.
    CRecordingList* list = nullptr;
};

TEST_F(CFilesFoldersListCtrlThreadTest, EntriesArriveInBatchesOf76WithTheLastMarked) {
    const struct {
        int count;
        // A batch leaves as soon as it holds 76 entries, and the end of the folder posts whatever
        // is left, even nothing. So 76 files give a full batch and an empty last one, 77 give 76
        // and 1, and an empty folder still gives one empty batch.
        std::vector<size_t> batches;
    } cases[] = {
        {0, {0}}, {75, {75}}, {76, {76, 0}}, {77, {76, 1}}, {152, {76, 76, 0}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const std::string folder = "n" + std::to_string(cases[i].count);
        files(folder, cases[i].count);
        list->batches.clear();
        show(temp.path(folder));
        ASSERT_TRUE(runMainLoopUntil([&] { return list->lastArrived(); }));
        // Time for a surplus batch to arrive after the one marked last; it would show up in the
        // sizes.
        runMainLoopFor(std::chrono::milliseconds(20));
        EXPECT_EQ(cases[i].batches, list->sizes());
        EXPECT_EQ(cases[i].count, list->GetItemCount());
        EXPECT_TRUE(list->errors.empty());
    }
}

TEST_F(CFilesFoldersListCtrlThreadTest, OnlyNavigableFoldersAndOnlyWhenAsked) {
    files("mixed", 2);
    fs::create_directories(temp.path("mixed/sub"));
    show(temp.path("mixed"));
    settle();
    EXPECT_EQ((std::vector<std::string>{"f0", "f1"}), list->batches.back().names);
    list->batches.clear();
    // Refills the folder by itself, without another show.
    list->setShowFolders(true);
    settle();
    EXPECT_EQ((std::vector<std::string>{"f0", "f1", "sub"}), list->batches.back().names);
    // The batch above came as f0, f1, sub, but the rows have the folder first: the list sorts its
    // rows once the entries are in.
    EXPECT_EQ((std::vector<std::string>{"sub", "f0", "f1"}), list->rowNames());

    // The desktop holds the trash, a folder outside the file system: never
    // listed, even with folders.
    list->batches.clear();
    list->folderSelected(peru::makeURI(peru::String("shellid:/")).get());
    settle();
    // Also makes sure that there is a batch for back() below.
    ASSERT_TRUE(list->lastArrived());
    for (const std::string& name : list->batches.back().names)
        EXPECT_NE("Trash", name);
}

TEST_F(CFilesFoldersListCtrlThreadTest, ErrorsEndTheFetchWithWhatWasGathered) {
    files("twelve", 12);
    fileSystem->failAt = 10;
    show(temp.path("twelve"));
    settle();
    // The nine entries read before the tenth move raised still arrive, as a batch marked last, and
    // stay in the list next to the error.
    ASSERT_EQ(std::vector<size_t>{9}, list->sizes());
    EXPECT_TRUE(list->lastArrived());
    EXPECT_EQ(std::vector<std::string>{"the disk went away"}, list->errors);
    EXPECT_EQ(9, list->GetItemCount());
    ASSERT_EQ(1u, list->messages.size());
    EXPECT_NE(std::string::npos, list->messages[0].find("An error occured"));

    list->batches.clear();
    list->errors.clear();
    // failAt is still 10, so the reload breaks off at the same move. This time the nine entries
    // are not posted, only the error.
    fileSystem->foreign = true;
    list->reload();
    settle();
    EXPECT_TRUE(list->batches.empty());
    EXPECT_EQ(std::vector<std::string>{"unknown error in file fetcher thread"}, list->errors);
}

TEST_F(CFilesFoldersListCtrlThreadTest, ACancelPostsNoLastBatchAndNoSort) {
    files("slow", 2000);
    // 2000 moves of at least 1 ms take 2 seconds or more, while the first batch is due after 76 of
    // them. That leaves ample time to cancel in the middle.
    fileSystem->delayUs = 1000;
    show(temp.path("slow"));
    ASSERT_TRUE(runMainLoopUntil([&] { return !list->batches.empty(); }));
    list->stopFetch(0);
    // Lets batches posted before the stop arrive, so the checks below see everything the fetch
    // sent.
    runMainLoopFor(std::chrono::milliseconds(100));
    EXPECT_FALSE(list->lastArrived());
    ASSERT_FALSE(list->batches.empty());
    for (const auto& batch : list->batches)
        EXPECT_EQ(76u, batch.names.size());
    // Rows in fetch order: no sort ran (names ignoring case: f0, f1, f10 ...).
    const std::vector<std::string> rows = list->rowNames();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ("f10", rows[2]);
}

TEST_F(CFilesFoldersListCtrlThreadTest, ANewFillShowsOnlyItsOwnFolder) {
    files("slow", 1000);
    files("fast", 3);
    fileSystem->delayUs = 200;
    show(temp.path("slow"));
    // Batches of the slow folder queue up while the GUI is busy ...
    ASSERT_TRUE(runMainLoopUntil([&] { return !list->batches.empty(); }));
    // Sleeps without running the main loop, so what the thread posts stays queued. The whole
    // folder takes at least 200 ms (1000 moves of 200 microseconds).
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // ... and the next fill starts before they are handled.
    fileSystem->delayUs = 0;
    // Empties only the record. Queued batches of the slow folder can still be recorded after this,
    // which is why the rows are checked and not the batches.
    list->batches.clear();
    show(temp.path("fast"));
    settle();
    EXPECT_EQ((std::vector<std::string>{"f0", "f1", "f2"}), list->rowNames());
    EXPECT_TRUE(list->lastArrived());
}

TEST_F(CFilesFoldersListCtrlThreadTest, LateReportsOfAnEndedFillChangeNothing) {
    // 300 moves of at least 1 ms: when the first 76 entries arrive, the fill still has 224 to go,
    // so the late reports fall in the middle of it.
    files("slow", 300);
    fileSystem->delayUs = 1000;
    show(temp.path("slow"));
    ASSERT_TRUE(runMainLoopUntil([&] { return !list->batches.empty(); }));
    // One below the number of the running fill, so the reports name a fill that is not the current
    // one.
    const int64_t ended = list->batches.back().generation - 1;
    // The reports of the fill before arrive late, from another thread.
    std::thread late([&] {
        list->fetchFinished(ended);
        list->fetchFailed(peru::CError(peru::String(u"late")), ended, true);
        list->fetchCancelled(ended);
    });
    // Joined before going on: the lambda uses locals by reference, and all three reports must be
    // in before the fill is checked.
    late.join();
    fileSystem->delayUs = 0;
    settle();
    EXPECT_TRUE(list->errors.empty());
    EXPECT_TRUE(list->lastArrived());
    // All 300 rows: the stale reports neither ended the running fill nor made it lose entries.
    EXPECT_EQ(300, list->GetItemCount());
}

TEST_F(CFilesFoldersListCtrlThreadTest, AListGoneWhileItsFolderReadHangsIsNeverReached) {
    files("stalled", 3);
    fileSystem->stalls = true;
    show(temp.path("stalled"));
    // The thread must be inside the read before the list goes, otherwise the stop would simply
    // succeed and nothing would be tested.
    ASSERT_TRUE(runMainLoopUntil([&] { return fileSystem->stall.isHanging(); }));
    // The list waits its time for the fetch, then goes ...
    list->setStopTimeoutForTesting(50);
    // Deleting a child window takes it off its parent, so the frame does not delete it again in
    // TearDown.
    delete list;
    list = nullptr;
    // ... and the mount comes back: the thread's reports find no list.
    fileSystem->stall.release();
    // The cursor dies when the fetch lets go of it, which shows that the thread got past the
    // stall. It also keeps the file system, with the stall and the counter, alive for as long as
    // the cursor uses them.
    ASSERT_TRUE(runMainLoopUntil([&] { return fileSystem->cursorsAlive == 0; }));
    // Anything the thread still posted for the deleted list would be delivered here.
    runMainLoopFor(std::chrono::milliseconds(50));
}

}  // namespace
}  // namespace files_folders_list_ctrl_thread_test
}  // namespace common::components::wx
