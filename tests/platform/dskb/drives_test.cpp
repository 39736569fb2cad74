// The drive list and the discs in the drives: virtual drives from their
// folder, what their discs answer, broken drive.xml files, handles and the
// error codes of refused calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "dskb2.h"
#include "platform/dskb/virtual_drives.h"

namespace {

using namespace dskb2_test;

// Write speeds are asked of a project, not of a disc, so this makes a throwaway data project with
// the disc as its destination and copies what it lists. The checks are EXPECT because gtest's
// ASSERT macros return without a value and don't compile in a function that returns one. After a
// failure the list may be null, and the result is then an empty vector.
std::vector<double> speedsOf(DSKB_HANDLE instance, DSKB_HANDLE disc) {
    CHandle project(DSKB_CreateDataProject(instance));
    EXPECT_EQ(1, DSKB_ProjectSetFinalizePolicy(project, 1));
    EXPECT_EQ(1, DSKB_ProjectSetDestDisc(project, disc));
    std::vector<double> speeds;
    // The list has no length: a 0.0 ends it, and the pointer is tested before it is read. For a
    // list of 6, 4, 2, 0 the vector gets {6, 4, 2}.
    for (const double* speed = DSKB_ProjectGetWriteSpeedList(project, 1); speed && *speed; ++speed)
        speeds.push_back(*speed);
    return speeds;
}

TEST(DskbDrivesTest, ListsVirtualDrivesWithNamesPathsMediaAndSpeeds) {
    CVirtualDrives drives;
    drives.addThree();
    CHandle instance(enumeratedInstance());
    ASSERT_EQ(3, DSKB_GetDriveCount(instance));
    struct SExpected {
        const char* folder;
        const char* name;
        int32_t medium;
        int64_t capacity;
        std::vector<double> speeds;
    };
    // The row number is also the drive index passed to DSKB_OpenDrive, so the rows must stay in
    // the order in which the drives are listed.
    const SExpected expected[] = {
        {"a-bd", "Virtual BD-RE", 14, 25025314816, {6, 4, 2}},
        {"b-dvdrw", "Virtual DVD-RW", 7, 4700372992, {2, 1}},
        {"c-dvdr", "Virtual DVD-R", 6, 4700372992, {16, 8, 4}},
    };
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].folder);
        CHandle drive(DSKB_OpenDrive(instance, i));
        // ASSERT, because each call below needs a valid handle and would only add failures that
        // hide the first one.
        ASSERT_NE(0u, drive);
        EXPECT_EQ(expected[i].name, u8(DSKB_DriveGetNameW(drive)));
        EXPECT_EQ(drives.drive(expected[i].folder), u8(DSKB_DriveGetPathW(drive)));
        EXPECT_EQ(1, DSKB_DriveOpenTray(drive));  // no tray: nothing moves
        EXPECT_EQ(1, DSKB_DriveCloseTray(drive));
        CHandle disc(DSKB_DriveOpenDisc(drive));
        ASSERT_NE(0u, disc);
        EXPECT_EQ(expected[i].medium, DSKB_DiscGetMediumType(disc));
        EXPECT_EQ(expected[i].capacity, DSKB_DiscGetCapacityBytes(disc));
        // Emptiness is checked from three sides that must agree: the flag, the component count and
        // the used fraction.
        EXPECT_EQ(1, DSKB_DiscIsEmpty(disc));
        EXPECT_EQ(0, DSKB_DiscGetComponentCount(disc));
        EXPECT_EQ(0.0, DSKB_DiscGetUsedSpaceFraction(disc));
        EXPECT_EQ(32, DSKB_DiscDataGetMaxTitleLength(disc));
        EXPECT_EQ("", u8(DSKB_DiscDataGetTitleW(disc)));
        EXPECT_EQ(expected[i].speeds, speedsOf(instance, disc));
    }
    // With three drives the valid indices are 0 to 2, so 3 is the first one past the end. A
    // refused open answers handle 0 and sets the error.
    EXPECT_EQ(0u, DSKB_OpenDrive(instance, 3));
    EXPECT_EQ(DSKB_ERROR_INVALID_PARAM, DSKB_GetLastError());

    const std::string info = u8(DSKB_GetSystemInfoTextW(instance));
    EXPECT_NE(std::string::npos, info.find("libburn 1.")) << info;
    EXPECT_NE(std::string::npos, info.find("libisofs 1.")) << info;
    // The name must be followed by the drive's folder in brackets. The closing bracket is not part
    // of the search, so text may follow the path.
    EXPECT_NE(std::string::npos, info.find("Virtual DVD-R (" + drives.drive("c-dvdr"))) << info;
}

// The broken folders stand beside three good ones. The count must stay at 3, so one bad file
// neither adds a drive nor ends the listing for the others.
TEST(DskbDrivesTest, SkipsBrokenDriveFilesWithALogLine) {
    CVirtualDrives drives;
    drives.addThree();
    // Each row breaks one thing: an element that is never closed, a lone UTF-8 lead byte, a
    // missing name, a capacity in exponent form, a speed that is no number, and a wrong root
    // element.
    const std::pair<const char*, const char*> broken[] = {
        {"d-cut", "<drive name=\"Cut\" capacity=\"100\""},
        {"e-utf8", "<drive name=\"\xC3\" capacity=\"100\"/>"},
        {"f-noname", "<drive capacity=\"100\"/>"},
        {"g-capacity", "<drive name=\"Bad\" capacity=\"1e9\"/>"},
        {"h-speed", "<drive name=\"Bad\" capacity=\"100\"><speed value=\"fast\"/></drive>"},
        {"i-root", "<disc name=\"Bad\" capacity=\"100\"/>"},
    };
    for (const auto& [folder, xml] : broken)
        drives.writeDriveXml(folder, xml);
    // A folder with no drive.xml at all. For this one only the path has to turn up in the log, not
    // the "skipping" wording the other folders need.
    std::filesystem::create_directories(drives.drive("j-nothing"));
    CHandle instance(enumeratedInstance());
    EXPECT_EQ(3, DSKB_GetDriveCount(instance));
    const std::string log = u8(DSKB_GetLogTextW(instance));
    for (const auto& [folder, xml] : broken)
        EXPECT_NE(std::string::npos, log.find("skipping the virtual drive " + drives.drive(folder)))
            << folder << "\n"
            << log;
    EXPECT_NE(std::string::npos, log.find(drives.drive("j-nothing"))) << log;
}

// A missing drives folder is a valid state that gives an empty list, not an instance that fails.
TEST(DskbDrivesTest, NoFolderMeansNoVirtualDrives) {
    CVirtualDrives drives;
    std::filesystem::remove_all(drives.drives());
    CHandle instance(enumeratedInstance());
    EXPECT_EQ(0, DSKB_GetDriveCount(instance));
}

// The handles are plain DSKB_HANDLE values, not CHandle, because the test does each release
// itself. The drive's count goes 1 on opening, 2 after DSKB_AddRef, 1, then 0. Both calls answer 1
// for success, not the count that is left, so the last valid release answers 1 as well.
TEST(DskbDrivesTest, HandlesCountTheirReferences) {
    CVirtualDrives drives;
    drives.addThree();
    const DSKB_HANDLE instance = enumeratedInstance();
    const DSKB_HANDLE drive = DSKB_OpenDrive(instance, 0);
    EXPECT_EQ(1, DSKB_AddRef(drive));
    EXPECT_EQ(1, DSKB_Release(drive));
    EXPECT_EQ(1, DSKB_Release(instance));  // the drive outlives the instance
    EXPECT_EQ("Virtual BD-RE", u8(DSKB_DriveGetNameW(drive)));
    EXPECT_EQ(1, DSKB_Release(drive));
    // The count has reached 0, so the handle is now unknown: the getter answers null and a further
    // release answers 0. The error is read after each call, before the next one can replace it.
    EXPECT_EQ(nullptr, DSKB_DriveGetNameW(drive));
    EXPECT_EQ(DSKB_ERROR_NO_SUCH_OBJECT, DSKB_GetLastError());
    EXPECT_EQ(0, DSKB_Release(drive));
    EXPECT_EQ(DSKB_ERROR_NO_SUCH_OBJECT, DSKB_GetLastError());
    // 0 is what a failed open or create returns, so passing such a result on must be refused like
    // any unknown handle.
    EXPECT_EQ(0, DSKB_AddRef(0));
    EXPECT_EQ(DSKB_ERROR_NO_SUCH_OBJECT, DSKB_GetLastError());
}

// A live handle of the wrong kind gets the same error as a dead one. Only the failure value
// differs with the return type: -1 for the medium type, 0 for a new handle.
TEST(DskbDrivesTest, AHandleOfAnotherKindIsNoSuchObject) {
    CVirtualDrives drives;
    drives.addThree();
    CHandle instance(enumeratedInstance());
    CHandle drive(DSKB_OpenDrive(instance, 0));
    EXPECT_EQ(-1, DSKB_DiscGetMediumType(drive));
    EXPECT_EQ(DSKB_ERROR_NO_SUCH_OBJECT, DSKB_GetLastError());
    EXPECT_EQ(0u, DSKB_CreateDataProject(drive));
    EXPECT_EQ(DSKB_ERROR_NO_SUCH_OBJECT, DSKB_GetLastError());
}

TEST(DskbDrivesTest, RefusesAnotherApiVersion) {
    for (int32_t version : {0, 2, -1}) {
        EXPECT_EQ(0u, DSKB_CreateInstance(version)) << version;
        EXPECT_EQ(DSKB_ERROR_UNSUPPORTED_API_VERSION, DSKB_GetLastError()) << version;
    }
}

TEST(DskbDrivesTest, ADriveWithoutDiscOpensNoDiscAndRefusesTheProject) {
    CVirtualDrives drives;
    drives.add({"a-empty", "Empty drive", 0, 1000000, {}});
    drives.addThree();
    CHandle instance(enumeratedInstance());
    // The drive itself is listed. Only opening its disc fails.
    EXPECT_EQ(0u, openDiscIn(instance, "a-empty"));
    EXPECT_EQ(DSKB_ERROR_NO_DISC_IN_DRIVE, DSKB_GetLastError());

    // The disc taken out after it was opened.
    CHandle disc(openDiscIn(instance, "b-dvdrw"));
    // The drive is written again without a disc while the disc handle is still open.
    // DSKB_ProjectSetDestDisc must notice this, so it can't rely on what was true when the disc
    // was opened.
    drives.add({"b-dvdrw", "Virtual DVD-RW", 0, 4700372992, {}});
    CHandle project(DSKB_CreateDataProject(instance));
    EXPECT_EQ(0, DSKB_ProjectSetDestDisc(project, disc));
    EXPECT_EQ(DSKB_ERROR_NO_DISC_IN_DRIVE, DSKB_GetLastError());
    // The refused disc must not stay behind as the destination: the speed list and the write both
    // answer that there is none.
    EXPECT_EQ(nullptr, DSKB_ProjectGetWriteSpeedList(project, 1));
    EXPECT_EQ(DSKB_ERROR_NO_DEST_DISC, DSKB_GetLastError());
    EXPECT_EQ(0, DSKB_ProjectWrite(project));
    EXPECT_EQ(DSKB_ERROR_NO_DEST_DISC, DSKB_GetLastError());
}

TEST(DskbDrivesTest, EraseOfAWriteOnceDiscIsRefused) {
    CVirtualDrives drives;
    drives.addThree();
    CHandle instance(enumeratedInstance());
    CHandle disc(openDiscIn(instance, "c-dvdr"));
    CHandle project(DSKB_CreateEraseProject(instance));
    // The refusal comes when the destination is set, before any write. The project stays usable
    // and takes the rewritable disc afterwards.
    EXPECT_EQ(0, DSKB_ProjectSetDestDisc(project, disc));
    EXPECT_EQ(DSKB_ERROR_DISC_NOT_ERASABLE, DSKB_GetLastError());
    CHandle rewritable(openDiscIn(instance, "b-dvdrw"));
    EXPECT_EQ(1, DSKB_ProjectSetDestDisc(project, rewritable));
}

TEST(DskbDrivesTest, ProjectContentRefusesUnsafePathsAndMissingFiles) {
    CVirtualDrives drives;
    drives.addThree();
    const std::string file = drives.work("file.txt");
    std::ofstream(file) << "x";
    CHandle instance(enumeratedInstance());
    CHandle project(DSKB_CreateDataProject(instance));
    CHandle target(DSKB_ProjectGetVirtualDisc(project));
    ASSERT_NE(0u, target);
    // The rows share one target, so their order matters. The second "/top.txt" gets 9 because the
    // first row has added it, and "a/b/c.txt/d.txt" gets 9 because c.txt is a file by then. The
    // rows with 4 are malformed in themselves. A single leading slash is optional.
    const struct {
        const char* path;
        int32_t error;  // 0: accepted
    } cases[] = {
        {"/top.txt", 0},        {"a/b/c.txt", 0},  {"", 4},           {"/", 4},
        {"../up.txt", 4},       {"a/../b.txt", 4}, {"a//b.txt", 4},   {"//b.txt", 4},
        {"a/./b.txt", 4},       {"a/b.txt/", 4},   {"a/\x01.txt", 4}, {"/top.txt", 9},
        {"a/b/c.txt/d.txt", 9},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const int32_t added =
            DSKB_DiscDataAddFileW(target, u16(file).c_str(), u16(cases[i].path).c_str());
        EXPECT_EQ(cases[i].error == 0 ? 1 : 0, added) << i << " " << cases[i].path;
        if (cases[i].error) {
            EXPECT_EQ(cases[i].error, DSKB_GetLastError()) << i << " " << cases[i].path;
        }
    }
    EXPECT_EQ(0, DSKB_DiscDataCreateFolderW(target, u16("a/../../etc").c_str()));
    EXPECT_EQ(DSKB_ERROR_INVALID_PARAM, DSKB_GetLastError());
    // The folder already exists, made on the way to "a/b/c.txt" in the table. Creating it again
    // still succeeds.
    EXPECT_EQ(1, DSKB_DiscDataCreateFolderW(target, u16("a/b").c_str()));

    // The source is checked when it is added, so the error arrives here and not at the write.
    for (const std::string& missing : {drives.work("missing.txt"), drives.work("")}) {
        EXPECT_EQ(0, DSKB_DiscDataAddFileW(target, u16(missing).c_str(), u16("/m.txt").c_str()));
        EXPECT_EQ(DSKB_ERROR_READ_INPUT, DSKB_GetLastError()) << missing;
    }
    EXPECT_EQ(0, DSKB_DataProjectPrepareVideoTS(project, u16(drives.work("none")).c_str()));
    EXPECT_EQ(DSKB_ERROR_READ_INPUT, DSKB_GetLastError());
    const std::string log = u8(DSKB_GetLogTextW(instance));
    EXPECT_NE(std::string::npos, log.find("missing.txt")) << log;

    // A disc from a drive is not a project's disc.
    CHandle disc(openDiscIn(instance, "a-bd"));
    EXPECT_EQ(0, DSKB_DiscDataCreateFolderW(disc, u16("x").c_str()));
    EXPECT_EQ(DSKB_ERROR_DISC_NOT_VIRTUAL, DSKB_GetLastError());
}

TEST(DskbDrivesTest, EachThreadKeepsItsOwnLastError) {
    EXPECT_EQ(0u, DSKB_CreateInstance(7));
    ASSERT_EQ(DSKB_ERROR_UNSUPPORTED_API_VERSION, DSKB_GetLastError());
    // The error has to be fetched on the other thread itself and carried out in a variable, since
    // a call from here would read this thread's own.
    int32_t otherThreadError = -1;
    std::thread other([&] {
        DSKB_Release(0xFFFFFFF0u);
        otherThreadError = DSKB_GetLastError();
    });
    // The join makes otherThreadError safe to read and ensures that the other thread's error was
    // set before this thread's is looked at again.
    other.join();
    EXPECT_EQ(DSKB_ERROR_NO_SUCH_OBJECT, otherThreadError);
    EXPECT_EQ(DSKB_ERROR_UNSUPPORTED_API_VERSION, DSKB_GetLastError());
}

}  // namespace
