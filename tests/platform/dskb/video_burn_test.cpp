// DVD-Video and Blu-ray projects burnt onto virtual drives: lsdvd, isoinfo
// and udfinfo judge the DVD image, bd_info the Blu-ray image against the
// folder it came from.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "dskb2.h"
#include "platform/dskb/video_folders.h"
#include "platform/dskb/virtual_drives.h"

namespace {

using namespace dskb2_test;

/// The volume identifier of the image's Joliet descriptor (UCS-2, 16 characters at most) in
/// UTF-8, without its padding; empty when the image has none.
std::string jolietVolumeId(const std::string& image) {
    std::ifstream file(image, std::ios::binary);
    char sector[2048];
    // ISO 9660 volume descriptors take one 2048-byte sector each from sector 16, which is byte
    // 32768. The loop ends at the terminator, at a sector without the "CD001" mark or when a read
    // fails.
    for (int at = 16; file.seekg(std::streamoff(at) * 2048) && file.read(sector, 2048); ++at) {
        // The cast matters where char is signed: the byte 0xFF then reads as -1 and would not
        // equal a plain 255.
        if (sector[0] == char(255) || std::string(sector + 1, 5) != "CD001")
            break;
        // Type 2 is a supplementary descriptor. The escape sequence "%/E" at byte 88 marks it as
        // Joliet, and descriptors without it are passed over.
        if (sector[0] != 2 || std::string(sector + 88, 3) != "%/E")
            continue;
        std::string text;
        // Bytes 40 to 71 hold 16 units with the high byte first. The uint8_t casts keep bytes from
        // 0x80 up from turning negative. 00 E9 gives 0xE9, which is below 0x800 and so becomes the
        // two bytes C3 A9.
        for (int i = 40; i < 72; i += 2) {
            const unsigned unit = unsigned(uint8_t(sector[i])) << 8 | uint8_t(sector[i + 1]);
            if (unit < 0x80)
                text += char(unit);
            else if (unit < 0x800)
                text += {char(0xC0 | unit >> 6), char(0x80 | (unit & 0x3F))};
            else
                text += {char(0xE0 | unit >> 12), char(0x80 | (unit >> 6 & 0x3F)),
                         char(0x80 | (unit & 0x3F))};
        }
        // For a field of spaces only, find_last_not_of gives npos. Adding 1 wraps it to 0, so the
        // result is an empty string.
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    return "";
}

TEST(DskbVideoBurnTest, ADvdProjectIsADvdVideoImage) {
    CVirtualDrives drives;
    drives.addThree();
    const std::string dvd = makeDvdFolder(drives);
    // Without this stop, a source folder that was not made would look like a failure of the burn.
    ASSERT_TRUE(std::filesystem::exists(dvd + "/VIDEO_TS/VIDEO_TS.IFO"));
    CHandle instance(enumeratedInstance());
    SProgressRecord record;
    ASSERT_EQ(1, writeProject(
                     instance, "b-dvdrw",
                     [&](DSKB_HANDLE project, DSKB_HANDLE target) {
                         EXPECT_EQ(1, DSKB_ProjectSetType(project, DSKB_PROJECT_DVD_VIDEO));
                         EXPECT_EQ(1, DSKB_DataProjectPrepareVideoTS(
                                          project, u16(dvd + "/VIDEO_TS").c_str()));
                         EXPECT_EQ(1, DSKB_DiscDataSetTitleW(target, u16("SUMMER_2026").c_str()));
                     },
                     &record))
        << DSKB_GetLastError() << "\n"
        << u8(DSKB_GetLogTextW(instance));
    const std::string image = drives.image("b-dvdrw");
    int exitCode = -1;
    // -Oy prints the result as Python, hence the quoted keys in the searches below. Messages on
    // stderr are dropped, so only the result is searched.
    const std::string lsdvd = output("lsdvd -Oy '" + image + "' 2>/dev/null", &exitCode);
    EXPECT_EQ(0, exitCode) << lsdvd;
    EXPECT_NE(std::string::npos, lsdvd.find("'title' : 'SUMMER_2026'")) << lsdvd;
    EXPECT_NE(std::string::npos, lsdvd.find("'ix' : 1,")) << lsdvd;
    const std::string volume = output("isoinfo -d -i '" + image + "'");
    EXPECT_NE(std::string::npos, volume.find("Volume id: SUMMER_2026")) << volume;
    const std::string udf = output("udfinfo '" + image + "' 2>&1", &exitCode);
    EXPECT_EQ(0, exitCode) << udf;
    EXPECT_NE(std::string::npos, udf.find("udfrev=1.02")) << udf;
    EXPECT_EQ(0u, drives.leftovers());

    CHandle disc(openDiscIn(instance, "b-dvdrw"));
    EXPECT_EQ("SUMMER_2026", u8(DSKB_DiscDataGetTitleW(disc)));
    CHandle cursor(DSKB_DiscDataCreateCursorW(disc, nullptr));
    std::vector<std::string> top;
    // The null folder lists the top level. The loop ends at the first answer other than 1.
    while (DSKB_DataCursorNext(cursor) == 1)
        top.push_back(u8(DSKB_DataCursorGetNameW(cursor)));
    // The project was only given the VIDEO_TS folder, yet AUDIO_TS has to be on the disc beside
    // it. The comparison fixes the order as well.
    EXPECT_EQ((std::vector<std::string>{"AUDIO_TS", "VIDEO_TS"}), top);
}

TEST(DskbVideoBurnTest, TheIsoVolumeIdIsValidAndUdfAndJolietKeepTheTitleAndEveryoneMayRead) {
    struct SCase {
        const char* title;
        const char* isoVolume;  // d-characters only
        const char* label;      // UDF: the title, cut at 32 bytes
        const char* joliet;     // its first 16 characters (a DVD-Video image has no Joliet)
    };
    // In the first row each \xC3\xA9 is one character of two bytes and becomes one underscore, so
    // "Sommer " plus its four following characters give SOMMER__T__. The second title is longer
    // than each limit: 32 characters remain in the ISO name and 16 in Joliet. In the third no
    // character is allowed, which leaves six underscores.
    const SCase cases[] = {
        {"Sommer \xC3\xA9t\xC3\xA9 2026", "SOMMER__T__2026", "Sommer \xC3\xA9t\xC3\xA9 2026",
         "Sommer \xC3\xA9t\xC3\xA9 2026"},
        {"Ferien an der See im Sommer des Jahres 2026 mit allen Kindern",
         "FERIEN_AN_DER_SEE_IM_SOMMER_DES_", "Ferien an der See im Sommer des ",
         "Ferien an der Se"},
        {"(#+&!)", "______", "(#+&!)", "(#+&!)"},
    };
    // Each title runs through both kinds of project, which fill the image in different ways:
    // DSKB_DataProjectPrepareVideoTS for the DVD, addTree for the Blu-ray. The drives are new each
    // time, so no image of an earlier round can be read by mistake.
    for (const bool bluray : {false, true})
        for (const SCase& c : cases) {
            SCOPED_TRACE(std::string(bluray ? "Blu-ray " : "DVD ") + c.title);
            CVirtualDrives drives;
            drives.addThree();
            const std::string folder = bluray ? makeBdmvFolder(drives) : makeDvdFolder(drives);
            CHandle instance(enumeratedInstance());
            ASSERT_EQ(1, writeProject(instance, "b-dvdrw",
                                      [&](DSKB_HANDLE project, DSKB_HANDLE target) {
                                          if (bluray) {
                                              DSKB_ProjectSetUDFVersion(project, DSKB_UDF_BLURAY);
                                              addTree(target, folder, "");
                                          } else {
                                              DSKB_ProjectSetType(project, DSKB_PROJECT_DVD_VIDEO);
                                              DSKB_DataProjectPrepareVideoTS(
                                                  project, u16(folder + "/VIDEO_TS").c_str());
                                          }
                                          DSKB_DiscDataSetTitleW(target, u16(c.title).c_str());
                                      }))
                << DSKB_GetLastError() << "\n"
                << u8(DSKB_GetLogTextW(instance));
            const std::string image = drives.image("b-dvdrw");
            const std::string iso = output("isoinfo -d -i '" + image + "'");
            // The line break in the search pins the end of the name. Without it, an identifier
            // that goes on after the expected text would pass too.
            EXPECT_NE(std::string::npos, iso.find("Volume id: " + std::string(c.isoVolume) + "\n"))
                << iso;
            // A DVD image has to give an empty string here, which means no Joliet descriptor was
            // found.
            EXPECT_EQ(bluray ? c.joliet : "", jolietVolumeId(image));
            const std::string udf = output("udfinfo '" + image + "' 2>&1");
            EXPECT_NE(std::string::npos, udf.find("\nlabel=" + std::string(c.label) + "\n")) << udf;
            // Whoever mounts the disc may open every folder and read every file.
            const std::string modes =
                output("xorriso -indev '" + image + "' -find / -exec lsdl 2>/dev/null");
            // The columns after the mode are the link count, the owner and the group, the last two
            // being 0. These two checks need at least one such folder and one such file. The next
            // two rule out entries that only their owner may open, which is mode 0700 for folders
            // and 0600 for files.
            EXPECT_NE(std::string::npos, modes.find("dr-xr-xr-x    1 0        0")) << modes;
            EXPECT_NE(std::string::npos, modes.find("-r--r--r--    1 0        0")) << modes;
            EXPECT_EQ(std::string::npos, modes.find("drwx------")) << modes;
            EXPECT_EQ(std::string::npos, modes.find("-rw-------")) << modes;
        }
}

TEST(DskbVideoBurnTest, ADvdProjectWithoutItsVideoFolderIsNotPrepared) {
    CVirtualDrives drives;
    drives.addThree();
    CHandle instance(enumeratedInstance());
    // The type alone is set and DSKB_DataProjectPrepareVideoTS is left out. The setting is
    // accepted without complaint, and the missing step is reported by the write.
    EXPECT_EQ(0, writeProject(instance, "b-dvdrw", [&](DSKB_HANDLE project, DSKB_HANDLE) {
                  DSKB_ProjectSetType(project, DSKB_PROJECT_DVD_VIDEO);
              }));
    EXPECT_EQ(DSKB_ERROR_NOT_PREPARED, DSKB_GetLastError());
}

TEST(DskbVideoBurnTest, ABlurayProjectReadsAsTheFolderItCameFrom) {
    CVirtualDrives drives;
    drives.addThree();
    const std::string folder = makeBdmvFolder(drives);
    CHandle instance(enumeratedInstance());
    ASSERT_EQ(1, writeProject(instance, "a-bd",
                              [&](DSKB_HANDLE project, DSKB_HANDLE target) {
                                  EXPECT_EQ(1, DSKB_ProjectSetUDFVersion(project, DSKB_UDF_BLURAY));
                                  DSKB_DiscDataSetTitleW(target, u16("BLURAY").c_str());
                                  addTree(target, folder, "");
                              }))
        << DSKB_GetLastError() << "\n"
        << u8(DSKB_GetLogTextW(instance));
    const std::string image = drives.image("a-bd");
    int exitCode = -1;
    const std::string fromFolder = output("bd_info '" + folder + "' 2>&1", &exitCode);
    // The folder's report is the yardstick for the image's, so there is nothing to compare if
    // bd_info fails on it.
    ASSERT_EQ(0, exitCode) << fromFolder;
    std::string fromImage = output("bd_info '" + image + "' 2>&1", &exitCode);
    EXPECT_EQ(0, exitCode) << fromImage;
    // Only a disc has a volume; the rest reads as the folder does.
    const std::string volume = "Volume Identifier   : BLURAY\n";
    const size_t at = fromImage.find(volume);
    ASSERT_NE(std::string::npos, at) << fromImage;
    // Exactly one line is cut out, and the rest is compared as a whole. Both reports include
    // stderr, so a warning that appears for just one of them fails the test as well.
    fromImage.erase(at, volume.size());
    EXPECT_EQ(fromFolder, fromImage);
    // Two reports that both found no title would also be equal, so the title count is checked on
    // its own.
    EXPECT_NE(std::string::npos, fromImage.find("HDMV titles         : 1\n")) << fromImage;
    const std::string udf = output("udfinfo '" + image + "' 2>&1", &exitCode);
    EXPECT_EQ(0, exitCode) << udf;
    const std::string log = u8(DSKB_GetLogTextW(instance));
    EXPECT_NE(std::string::npos, log.find("UDF 1.02 bridge")) << log;
}

TEST(DskbVideoBurnTest, CancellingTheImageBuildEndsGenisoimage) {
    CVirtualDrives drives;
    drives.addThree();
    const std::string folder = makeBdmvFolder(drives);
    // Opening the stream empties the clip or creates it, and the resize then makes it 200 << 20 =
    // 209,715,200 bytes of zeros. The larger image keeps the build running long enough to be
    // cancelled at its second progress call.
    std::ofstream(folder + "/BDMV/STREAM/00000.m2ts");
    std::filesystem::resize_file(folder + "/BDMV/STREAM/00000.m2ts", 200 << 20);
    CHandle instance(enumeratedInstance());
    SProgressRecord record;
    record.cancelPhase = DSKB_PHASE_BUILDING;
    record.cancelAt = 2;
    EXPECT_EQ(0, writeProject(
                     instance, "a-bd",
                     [&](DSKB_HANDLE project, DSKB_HANDLE target) {
                         DSKB_ProjectSetUDFVersion(project, DSKB_UDF_BLURAY);
                         addTree(target, folder, "");
                     },
                     &record));
    EXPECT_EQ(DSKB_ERROR_ABORTED, DSKB_GetLastError());
    EXPECT_FALSE(std::filesystem::exists(drives.image("a-bd")));
    EXPECT_EQ(0u, drives.leftovers());
    // pgrep fails when nothing matches, and the "!" turns that into 0. With -f the whole command
    // line is searched: the "^" keeps the shell that carries this pattern from matching itself,
    // and the temporary folder in the pattern leaves out a genisoimage working elsewhere.
    EXPECT_EQ(0, exitCodeOf("! pgrep -f '^genisoimage .*" + drives.temp() + "'"));
}

}  // namespace
