// Progress of a write: phases in order with fractions of 0..1, and a
// call-back answering 0 in any phase, which leaves no image and the disc as
// it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dskb2.h"
#include "platform/dskb/virtual_drives.h"

namespace {

using namespace dskb2_test;

/// A project of a few files and one of 50 MB, so that libburn's write lasts
/// a number of progress calls.
std::string makeSource(const CVirtualDrives& drives) {
    const std::string source = drives.work("source");
    std::filesystem::create_directories(source + "/folder");
    for (int i = 0; i < 5; ++i)
        std::ofstream(source + "/folder/file" + std::to_string(i) + ".txt") << "file " << i;
    // The temporary stream is closed at the end of the statement, leaving an empty file, which
    // resize_file needs to exist. It then grows to 50 << 20 = 52,428,800 bytes that read as zeros,
    // without writing them one by one.
    std::ofstream(source + "/large.bin");
    std::filesystem::resize_file(source + "/large.bin", 50 << 20);
    return source;
}

TEST(DskbProgressTest, PhasesArriveInOrderWithFractions) {
    CVirtualDrives drives;
    drives.addThree();
    const std::string source = makeSource(drives);
    CHandle instance(enumeratedInstance());
    SProgressRecord record;
    ASSERT_EQ(1,
              writeProject(
                  instance, "a-bd",
                  [&](DSKB_HANDLE, DSKB_HANDLE target) { addTree(target, source, ""); }, &record));
    // Holds the last phase seen, so a phase may repeat but not fall back: 1, 1, 2, 3 passes and 1,
    // 2, 1 fails. A phase left out altogether shows up in the counts below.
    int32_t phase = 1;
    // Four slots, so that phases 1 to 3 can be used as the index directly. Slot 0 stays unused.
    int perPhase[4] = {};
    for (const SProgressCall& call : record.calls) {
        EXPECT_GE(call.phase, phase);
        EXPECT_LE(call.phase, 3);
        EXPECT_GE(call.fraction, 0.0);
        EXPECT_LE(call.fraction, 1.0);
        phase = call.phase;
        ++perPhase[phase];
    }
    EXPECT_GE(perPhase[1], 1);
    EXPECT_GE(perPhase[2], 1);
    EXPECT_GE(perPhase[3], 1);
    // Calling back() on an empty vector is undefined, so the test must stop here if no call
    // arrived.
    ASSERT_FALSE(record.calls.empty());
    EXPECT_EQ(3, record.calls.back().phase);
    // An exact comparison: the last call has to report the full 1.0, not a value just short of it.
    EXPECT_EQ(1.0, record.calls.back().fraction);
}

TEST(DskbProgressTest, AnAnswerOfZeroCancelsAndLeavesTheDiscAsItWas) {
    // The phase to cancel in and the number of the call within that phase that is answered with 0.
    // {2, 3} lets all of phase 1 and two calls of phase 2 pass.
    const struct {
        int32_t phase;
        int at;
    } cases[] = {{1, 1}, {1, 3}, {2, 1}, {2, 3}, {3, 1}};
    for (const auto& cancel : cases) {
        SCOPED_TRACE("phase " + std::to_string(cancel.phase) + " call " +
                     std::to_string(cancel.at));
        // Drives, instance and record are new for each case, so no case starts from what an
        // earlier cancel left.
        CVirtualDrives drives;
        drives.addThree();
        const std::string source = makeSource(drives);
        CHandle instance(enumeratedInstance());
        SProgressRecord record;
        record.cancelPhase = cancel.phase;
        record.cancelAt = cancel.at;
        EXPECT_EQ(0, writeProject(
                         instance, "b-dvdrw",
                         [&](DSKB_HANDLE, DSKB_HANDLE target) { addTree(target, source, ""); },
                         &record));
        EXPECT_EQ(DSKB_ERROR_ABORTED, DSKB_GetLastError());
        // The call answered with 0 belongs to the last phase recorded, so no later phase was
        // started.
        EXPECT_EQ(cancel.phase, record.calls.back().phase);
        // This disc had no image before, so "as it was" means none now: neither the finished file
        // nor the one with the ".writing" suffix.
        EXPECT_FALSE(std::filesystem::exists(drives.image("b-dvdrw")));
        EXPECT_FALSE(std::filesystem::exists(drives.image("b-dvdrw") + ".writing"));
        EXPECT_EQ(0u, drives.leftovers());
        // The disc is opened afresh, so its answer reflects the state after the cancel.
        CHandle disc(openDiscIn(instance, "b-dvdrw"));
        EXPECT_EQ(1, DSKB_DiscIsEmpty(disc));
    }
}

TEST(DskbProgressTest, ACancelledRewriteKeepsTheOldImage) {
    CVirtualDrives drives;
    drives.addThree();
    const std::string source = makeSource(drives);
    CHandle instance(enumeratedInstance());
    const std::string file = source + "/folder/file0.txt";
    // The first write puts a single small file on the disc, unlike the source tree of over 50 MB,
    // so the two contents can be told apart by size and by name.
    ASSERT_EQ(1, writeProject(instance, "a-bd", [&](DSKB_HANDLE, DSKB_HANDLE target) {
                  DSKB_DiscDataAddFileW(target, u16(file).c_str(), u16("/old.txt").c_str());
              }));
    const auto before = std::filesystem::file_size(drives.image("a-bd"));
    SProgressRecord record;
    record.cancelPhase = 2;
    record.cancelAt = 3;
    EXPECT_EQ(0,
              writeProject(
                  instance, "a-bd",
                  [&](DSKB_HANDLE, DSKB_HANDLE target) { addTree(target, source, ""); }, &record));
    EXPECT_EQ(DSKB_ERROR_ABORTED, DSKB_GetLastError());
    // An unchanged size alone would not prove that the content is the old one, so the disc is also
    // read back below.
    EXPECT_EQ(before, std::filesystem::file_size(drives.image("a-bd")));
    CHandle disc(openDiscIn(instance, "a-bd"));
    CHandle cursor(DSKB_DiscDataCreateCursorW(disc, nullptr));
    ASSERT_EQ(1, DSKB_DataCursorNext(cursor));
    EXPECT_EQ("old.txt", u8(DSKB_DataCursorGetNameW(cursor)));
}

TEST(DskbProgressTest, AWriteRightAfterACancelledBurnSucceeds) {
    CVirtualDrives drives;
    drives.addThree();
    const std::string source = makeSource(drives);
    CHandle instance(enumeratedInstance());
    // The second call of the phase is the first while libburn writes: its
    // write is cancelled, which its thread outlives by half a second.
    SProgressRecord record;
    record.cancelPhase = DSKB_PHASE_WRITING;
    record.cancelAt = 2;
    const auto addSource = [&](DSKB_HANDLE, DSKB_HANDLE target) { addTree(target, source, ""); };
    EXPECT_EQ(0, writeProject(instance, "b-dvdrw", addSource, &record));
    EXPECT_EQ(DSKB_ERROR_ABORTED, DSKB_GetLastError());
    // It follows at once, with no pause, so it may start while the cancelled write's thread is
    // still ending. It goes to another drive and has no record, so nothing cancels it.
    EXPECT_EQ(1, writeProject(instance, "a-bd", addSource));
    EXPECT_TRUE(std::filesystem::exists(drives.image("a-bd")));
}

TEST(DskbProgressTest, ADiscInUseByAnotherWriteIsRefused) {
    CVirtualDrives drives;
    drives.addThree();
    const std::string source = makeSource(drives);
    CHandle instance(enumeratedInstance());
    // A flock lock belongs to the open file, not to the process. A lock taken through this
    // descriptor therefore also blocks one tried through another open of the same folder, which
    // lets a single process play both sides.
    const int folder = ::open(drives.drive("b-dvdrw").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(0, ::flock(folder, LOCK_EX));  // as a write of another process holds it
    EXPECT_EQ(0, writeProject(instance, "b-dvdrw", [&](DSKB_HANDLE, DSKB_HANDLE target) {
                  addTree(target, source, "");
              }));
    EXPECT_EQ(DSKB_ERROR_DISC_CONTENTS_IN_USE, DSKB_GetLastError());
    ::close(folder);
    // Closing the only descriptor dropped the lock. The same write now succeeds, so the refused
    // one left nothing behind that blocks the disc.
    EXPECT_EQ(1, writeProject(instance, "b-dvdrw", [&](DSKB_HANDLE, DSKB_HANDLE target) {
                  addTree(target, source, "");
              }));
}

}  // namespace
