// The disc-writer binding over the disc library's virtual drives: disc
// states by medium, free bytes with their log line, empty drives, changed
// discs, refused erases, and burns judged by lsdvd, isoinfo and xorriso.
#include "med/production/disc/anvil_handler.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <wx/app.h>

#include "common/anvil/wx/project_write_event.h"
#include "med/core/error.h"
#include "med/recording_log_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/wx_base_environment.h"
#include "platform/dskb/video_folders.h"
#include "platform/dskb/virtual_drives.h"

namespace med {
namespace {

using dskb2_test::CVirtualDrives;
using dskb2_test::output;

// Each test describes its drives as XML files through addDrive, then asks a CAnvilHandler about
// them by index. The indices follow the lettered folder names, which is why the names start with
// a, b, c. Burns and erases return once they have started, and their outcome comes later as a wx
// event, which CWriteEvents collects by delivering pending events on the test's thread. What was
// written is then judged from the drive's image file by outside tools, and log lines are read from
// a recording log manager installed in the application for the length of a test.
constexpr int64_t kDvdCapacity = 4700372992;

/// A drive folder with `medium` (0: no disc), empty or written.
void addDrive(const CVirtualDrives& drives, const std::string& folder, int32_t medium,
              bool written = false, int64_t capacity = kDvdCapacity) {
    // For folder "a-dvd" the drive is named "Virtual a-dvd", which the drive-name test expects in
    // brackets. The single speed entry is what makes getWriteSpeeds return one element there.
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<drive name=\"Virtual " + folder + "\"";
    // An empty drive is expressed by leaving the attribute out, not by writing a medium of 0.
    if (medium)
        xml += " medium=\"" + std::to_string(medium) + "\"";
    xml += " capacity=\"" + std::to_string(capacity) + "\" state=\"" +
           (written ? "written" : "empty") + "\">\n  <speed value=\"4\"/>\n</drive>\n";
    // Calling addDrive again for the same folder replaces the description, which is how a test
    // swaps the disc under a living handler.
    drives.writeDriveXml(folder, xml);
}

/// Collects the write events and answers when the finished one arrived.
class CWriteEvents : public wxEvtHandler {
public:
    CWriteEvents() {
        // The connection is made in the constructor, before the object is passed to a burn or
        // erase, so even a write that ends at once finds its receiver.
        Connect(common::anvil::wx::EVT_PROJECT_WRITE_FINISHED,
                wxEventHandler(CWriteEvents::onFinished));
    }
    void onFinished(wxEvent& event) {
        finished = true;
        // The cast relies on this method being connected to the finished event type alone. The
        // success value means nothing until finished is set.
        success = static_cast<common::anvil::wx::CProjectWriteEvent&>(event).isSuccess();
    }
    /// Delivers events until the finished one came (at most two minutes).
    bool waitFinished() {
        // 12000 rounds of 10 ms make the two minutes. No main loop runs in these tests, so queued
        // events arrive only through ProcessPendingEvents. The second look at finished saves a
        // sleep once the event was delivered. The flag is not reset, so each awaited write needs
        // its own object.
        for (int i = 0; i < 12000 && !finished; ++i) {
            wxTheApp->ProcessPendingEvents();
            if (!finished)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return finished;
    }
    bool finished = false;
    bool success = false;
};

class CAnvilHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_log = peru::newObject<med_test::CRecordingLogManager>();
        // The application is shared by all tests of the program. TearDown takes the log manager
        // out again, so a later test does not write into this test's record.
        getMovieEditorApp()->setLogManager(m_log.get());
    }
    void TearDown() override { getMovieEditorApp()->setLogManager(nullptr); }

    CVirtualDrives m_drives;
    peru::P<med_test::CRecordingLogManager> m_log;
};

TEST_F(CAnvilHandlerTest, DiscStatesFollowTheMediumInTheDrive) {
    struct SCase {
        const char* folder;
        int32_t medium;
        bool written;
        int32_t dvdState, blurayState;
        bool empty, rewritable;
    };
    // In both state columns 0 means no disc, 2 a disc that can take that kind of project, and 1 a
    // disc that cannot. A used rewritable disc counts as 2 although it is not empty: f-dvdrw-used
    // gives 2 for DVD and 1 for Blu-ray. A used write-once disc gives 1 in both.
    const SCase cases[] = {
        {"a-dvdr-empty", 6, false, 2, 1, true, false}, {"b-dvdr-used", 6, true, 1, 1, false, false},
        {"c-dvdrom", 4, true, 1, 1, false, false},     {"d-none", 0, false, 0, 0, false, false},
        {"e-bdr-empty", 13, false, 1, 2, true, false}, {"f-dvdrw-used", 7, true, 2, 1, false, true},
        {"g-bdre-used", 14, true, 1, 2, false, true},
    };
    for (const SCase& c : cases)
        addDrive(m_drives, c.folder, c.medium, c.written);
    auto handler = peru::newObject<CAnvilHandler>();
    // The count must match before the loop, because index i is used both for the case and for the
    // drive.
    ASSERT_EQ(std::size(cases), handler->getDriveNames().size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(c.dvdState, handler->getDvdDiscState(int32_t(i)));
        EXPECT_EQ(c.blurayState, handler->getBlurayDiscState(int32_t(i)));
        EXPECT_EQ(c.empty, handler->isEmpty(int32_t(i)));
        EXPECT_EQ(c.rewritable, handler->isRewritable(int32_t(i)));
    }
}

TEST_F(CAnvilHandlerTest, FreeBytesGoByKindForDvdsAndAreMeasuredForBlurays) {
    // This double-layer disc is marked written and has a capacity of 8547991552 bytes, yet 7500 MB
    // are expected: for DVDs and CDs the answer depends on the kind of disc, not on its capacity
    // or state.
    addDrive(m_drives, "a-dl", 10, true, 8547991552);
    addDrive(m_drives, "b-bd", 13, false, 25025314816);
    addDrive(m_drives, "c-dvd", 6);
    addDrive(m_drives, "d-cd", 2, false, 734003200);
    addDrive(m_drives, "e-none", 0);
    // A written BD-R has what its image leaves; a used BD-RE is erased first.
    addDrive(m_drives, "f-bdr", 13, true, 25025314816);
    // resize_file needs an existing file, so an empty one is created first. The image then takes
    // up 5 MB of the disc, leaving 23866 - 5 = 23861 MB, as the log line shows.
    std::ofstream(m_drives.image("f-bdr")).close();
    std::filesystem::resize_file(m_drives.image("f-bdr"), 5 * 1048576);
    addDrive(m_drives, "g-bdre", 14, true, 50050629632);
    auto handler = peru::newObject<CAnvilHandler>();
    EXPECT_EQ(7500ull * 1048576, handler->getFreeBytesOnDisc(0));
    EXPECT_TRUE(handler->isDualLayer(0));
    EXPECT_EQ(25025314816ull, handler->getFreeBytesOnDisc(1));
    EXPECT_EQ(4500ull * 1048576, handler->getFreeBytesOnDisc(2));
    EXPECT_EQ(650ull * 1048576, handler->getFreeBytesOnDisc(3));
    EXPECT_TRUE(handler->isCd(3));
    EXPECT_EQ(0ull, handler->getFreeBytesOnDisc(4));
    // There are seven drives, so index 17 does not exist. It answers 0 like the empty drive before
    // it instead of raising.
    EXPECT_EQ(0ull, handler->getFreeBytesOnDisc(17));
    EXPECT_EQ(25025314816ull - 5 * 1048576, handler->getFreeBytesOnDisc(5));
    EXPECT_EQ(50050629632ull, handler->getFreeBytesOnDisc(6));
    // Eight queries give six lines: the empty drive and the missing one log nothing. Megabytes are
    // units of 1048576 bytes, so 25025314816 becomes 23866.
    const std::vector<std::string> expected = {
        "med:getFreeBytesOnDisc() == 7500 mb",  "med:getFreeBytesOnDisc() == 23866 mb",
        "med:getFreeBytesOnDisc() == 4500 mb",  "med:getFreeBytesOnDisc() == 650 mb",
        "med:getFreeBytesOnDisc() == 23861 mb", "med:getFreeBytesOnDisc() == 47732 mb"};
    EXPECT_EQ(expected, m_log->entries);
}

TEST_F(CAnvilHandlerTest, EmptyDrivesAndMissingDrivesAnswerNothing) {
    addDrive(m_drives, "a-dvd", 6);
    addDrive(m_drives, "b-none", 0);
    auto handler = peru::newObject<CAnvilHandler>();
    const wxArrayString names = handler->getDriveNames();
    ASSERT_EQ(2u, names.size());
    EXPECT_TRUE(names[0].StartsWith("Drive ")) << names[0];
    EXPECT_TRUE(names[0].EndsWith("a-dvd [Virtual a-dvd]")) << names[0];
    EXPECT_EQ(1u, handler->getWriteSpeeds(0).size());
    EXPECT_GT(handler->getMaxTitleLength(0), 0);
    // Drive 1 exists but holds no disc, while -1 and 2 lie on either side of the valid range 0 to
    // 1. All three must give the same answers, and the tray calls need only return without
    // raising.
    for (int32_t drive : {1, -1, 2}) {
        SCOPED_TRACE(drive);
        EXPECT_TRUE(handler->getWriteSpeeds(drive).empty());
        EXPECT_EQ(-1, handler->getMaxTitleLength(drive));
        EXPECT_FALSE(handler->isDvd(drive));
        EXPECT_FALSE(handler->eraseDisc(drive, nullptr, 0));
        handler->openTray(drive);
        handler->closeTray(drive);
    }
}

TEST_F(CAnvilHandlerTest, ADiscChangedBetweenTwoCallsIsSeen) {
    addDrive(m_drives, "a", 6);
    // One handler serves all three discs. Its answers have to come from the drive as it is at each
    // call, since a disc state remembered from the first query would fail the later checks.
    auto handler = peru::newObject<CAnvilHandler>();
    EXPECT_EQ(2, handler->getDvdDiscState(0));
    addDrive(m_drives, "a", 13);
    EXPECT_EQ(1, handler->getDvdDiscState(0));
    EXPECT_EQ(2, handler->getBlurayDiscState(0));
    addDrive(m_drives, "a", 0);
    EXPECT_EQ(0, handler->getBlurayDiscState(0));
}

TEST_F(CAnvilHandlerTest, BurningWithoutADiscRaisesTheBindingError) {
    addDrive(m_drives, "a-none", 0);
    const std::string folder = m_drives.work("empty");
    std::filesystem::create_directories(folder);
    auto handler = peru::newObject<CAnvilHandler>();
    // The DVD folder does not exist while the Blu-ray folder exists and is empty, yet both burns
    // raise the same error about the disc. The missing disc is therefore reported ahead of any
    // problem with the folder.
    for (bool bluray : {false, true}) {
        try {
            if (bluray)
                handler->burnBluray(0, wxFileName::DirName(folder), nullptr, 0, "X");
            else
                handler->burnVideoTs(0, wxFileName::DirName("/nonexistent"), nullptr, 0, "X");
            ADD_FAILURE() << "no error";
        } catch (const CError& error) {
            EXPECT_EQ(kAnvilError, error.getCode());
            EXPECT_STREQ("could not cast IDisc to IDataDisc", error.getString());
        }
    }
}

TEST_F(CAnvilHandlerTest, ABlurayFolderThatCannotBeReadFailsTheBurnWithItsReason) {
    addDrive(m_drives, "a-bdr", 13, false, 25025314816);
    // Only the path is formed here and the folder is not created, unlike in the test above. The
    // drive holds an empty disc, so the burn gets as far as reading the folder.
    const std::string folder = m_drives.work("gone");
    auto handler = peru::newObject<CAnvilHandler>();
    CWriteEvents events;
    try {
        // An unreadable folder is reported by an exception from the call itself, so there is no
        // finished event to wait for. The disc must still count as empty afterwards.
        handler->burnBluray(0, wxFileName::DirName(folder), &events, 0, "BLURAY");
        ADD_FAILURE() << "burned";
    } catch (const CError& error) {
        EXPECT_EQ(kAnvilError, error.getCode());
        EXPECT_EQ("could not read the Blu-ray folder " + folder + ": No such file or directory",
                  std::string(error.getString()));
    }
    EXPECT_TRUE(handler->isEmpty(0));
}

TEST_F(CAnvilHandlerTest, OnlyAUsedRewritableDiscIsErased) {
    addDrive(m_drives, "a-dvdr-used", 6, true);
    addDrive(m_drives, "b-dvdrw-used", 7, true);
    auto handler = peru::newObject<CAnvilHandler>();
    CWriteEvents events;
    // A used write-once disc is refused through the return value. A true result, as for the
    // rewritable disc in the next call, means only that erasing has begun, and its success is
    // known after the finished event.
    EXPECT_FALSE(handler->eraseDisc(0, &events, 0));
    ASSERT_TRUE(handler->eraseDisc(1, &events, 0)) << handler->getLogText();
    ASSERT_TRUE(events.waitFinished());
    EXPECT_TRUE(events.success);
    EXPECT_TRUE(handler->isEmpty(1));
}

TEST_F(CAnvilHandlerTest, AVideoTsFolderBurnsAsDvdVideo) {
    addDrive(m_drives, "a-dvdr", 6);
    const std::string dvd = dskb2_test::makeDvdFolder(m_drives);
    auto handler = peru::newObject<CAnvilHandler>();
    CWriteEvents events;
    // The return value covers the start of the burn. The image may be examined only after
    // waitFinished, because the write is still going on when this call returns.
    ASSERT_TRUE(handler->burnVideoTs(0, wxFileName::DirName(dvd), &events, 4, "HOLIDAY"));
    ASSERT_TRUE(events.waitFinished());
    ASSERT_TRUE(events.success) << handler->getLogText();
    const std::string image = m_drives.image("a-dvdr");
    // Starts at a failing value, so the check below cannot pass unless output really stored an
    // exit code of 0.
    int exitCode = -1;
    const std::string lsdvd = output("lsdvd -Oy '" + image + "' 2>/dev/null", &exitCode);
    EXPECT_EQ(0, exitCode) << lsdvd;
    EXPECT_NE(std::string::npos,
              output("isoinfo -d -i '" + image + "'").find("Volume id: HOLIDAY"));
}

TEST_F(CAnvilHandlerTest, ABlurayTreeBurnsWithoutHiddenEntriesOrLinksLeadingOut) {
    addDrive(m_drives, "a-bdr", 13, false, 25025314816);
    const std::string folder = dskb2_test::makeBdmvFolder(m_drives);
    // Two forms of hidden entry are tried: a hidden file inside a visible folder, and a hidden
    // folder whose file has an ordinary name. The second shows that a hidden folder is left out
    // with its contents.
    std::ofstream(folder + "/BDMV/.hidden") << "not for the disc";
    std::filesystem::create_directories(folder + "/.cache");
    std::ofstream(folder + "/.cache/x") << "not for the disc";
    const std::string outside = m_drives.work("secret.txt");
    std::ofstream(outside) << "outside";
    // This link leads out of the burned folder and must be left out. The next one points to a file
    // within the folder and must be kept.
    std::filesystem::create_symlink(outside, folder + "/BDMV/AUXDATA/link.txt");
    std::filesystem::create_symlink(folder + "/BDMV/index.bdmv", folder + "/BDMV/AUXDATA/in.bdmv");
    auto handler = peru::newObject<CAnvilHandler>();
    CWriteEvents events;
    ASSERT_TRUE(handler->burnBluray(0, wxFileName::DirName(folder), &events, 0, "BLURAY"));
    ASSERT_TRUE(events.waitFinished());
    ASSERT_TRUE(events.success) << handler->getLogText();
    const std::string image = m_drives.image("a-bdr");
    // The listing is limited to regular files, so finding in.bdmv in it shows that the inner link
    // was burned as a file with content and not as a link.
    const std::string files = output("xorriso -indev '" + image + "' -find / -type f 2>/dev/null");
    EXPECT_NE(std::string::npos, files.find("/BDMV/index.bdmv")) << files;
    EXPECT_NE(std::string::npos, files.find("/BDMV/AUXDATA/in.bdmv")) << files;
    EXPECT_EQ(std::string::npos, files.find("hidden")) << files;
    EXPECT_EQ(std::string::npos, files.find(".cache")) << files;
    EXPECT_EQ(std::string::npos, files.find("link.txt")) << files;
    int exitCode = -1;
    const std::string info = output("bd_info '" + image + "' 2>&1", &exitCode);
    EXPECT_EQ(0, exitCode) << info;
}

TEST_F(CAnvilHandlerTest, AnAbortedWriteFailsAndLeavesTheDiscAsItWas) {
    addDrive(m_drives, "a-bdr", 13, false, 25025314816);
    const std::string folder = dskb2_test::makeBdmvFolder(m_drives);
    auto handler = peru::newObject<CAnvilHandler>();
    handler->abortWriting();  // none runs: nothing happens
    // An empty disc offers its full capacity. The value is taken before the burn, while no write
    // is using the drive.
    EXPECT_EQ(25025314816ull, handler->getWritableBytes(0));
    CWriteEvents events;
    ASSERT_TRUE(handler->burnBluray(0, wxFileName::DirName(folder), &events, 0, "BLURAY"));
    // burnBluray has returned but its write goes on in the background, and that is what gets
    // aborted. An aborted write still sends its finished event, with success false, so waiting for
    // it works as for a normal burn.
    handler->abortWriting();
    ASSERT_TRUE(events.waitFinished());
    EXPECT_FALSE(events.success);
    // No partial image may remain, since the image is what represents the disc's content. Without
    // it the drive reads as empty again.
    EXPECT_FALSE(std::filesystem::exists(m_drives.image("a-bdr")));
    EXPECT_TRUE(handler->isEmpty(0));
    // Measured like the Blu-ray free space, and nothing without a disc.
    EXPECT_EQ(0ull, handler->getWritableBytes(17));
}

}  // namespace
}  // namespace med
