// Data projects burnt onto virtual drives, judged by xorriso and isoinfo and
// read back through the library's own disc and cursor.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "dskb2.h"
#include "platform/dskb/virtual_drives.h"

namespace {

using namespace dskb2_test;

// Burns files and folder trees onto virtual drives, whose discs are image files, and checks the
// result twice: with xorriso and isoinfo on the image, and through the library's disc and cursor
// handles. writeProject hands a callback the project and its target disc; the callback adds files
// and a title, and the burn follows. Sources are needed at the burn and not just when they are
// added, so they must stay in place until then. A failed burn must leave neither an image nor
// leftovers.
constexpr int64_t kBigFile = 100 * 1000 * 1000;
// The literal is broken after \x9C because the hex escape would swallow the "be" that follows.
const std::string kUnicodeName = "\xC3\x9C"
                                 "berraschung \xE2\x80\x93 \xE6\x97\xA5\xE6\x9C\xAC.txt";

/// The source tree: folders, a UTF-8 name, an empty file and a 100 MB file
/// (sparse but for marks at both ends). Answers path -> size on the disc.
std::map<std::string, int64_t> makeSource(const std::string& root) {
    std::filesystem::create_directories(root + "/docs/sub");
    std::ofstream(root + "/docs/readme.txt") << "Read me.\n";
    std::ofstream(root + "/docs/sub/deep.bin", std::ios::binary) << std::string(5000, '\x7f');
    std::ofstream(root + "/" + kUnicodeName) << "Gr\xC3\xBC\xC3\x9F"
                                                "e";
    std::ofstream(root + "/empty.dat");
    {
        // The inner block closes the stream before the file is used. Seeking to three bytes before
        // the end and writing "end" makes the length exactly 100000000, and the gap reads as
        // zeros.
        std::ofstream big(root + "/big.bin", std::ios::binary);
        big << "start";
        big.seekp(kBigFile - 3);
        big << "end";
    }
    // The sizes count bytes, not characters: "Größe" is five letters but seven bytes, as two of
    // them take two bytes each in UTF-8.
    return {{"/docs/readme.txt", 9},
            {"/docs/sub/deep.bin", 5000},
            {"/" + kUnicodeName, 7},
            {"/empty.dat", 0},
            {"/big.bin", kBigFile}};
}

/// A Joliet name as isoinfo prints it: Latin-1, "_" for other characters.
std::string isoinfoName(const std::string& name) {
    // Works on UTF-16 units, so the dash and the two characters after it become one "_" each,
    // while the leading U-umlaut is kept as the single byte DC.
    std::string printed;
    for (char16_t c : u16(name))
        printed += c < 0x100 ? char(c) : '_';
    return printed;
}

TEST(DskbDataBurnTest, OutsideToolsListAndExtractEveryFile) {
    CVirtualDrives drives;
    drives.addThree();
    const std::string source = drives.work("source");
    const std::map<std::string, int64_t> files = makeSource(source);
    CHandle instance(enumeratedInstance());
    ASSERT_EQ(1, writeProject(instance, "a-bd",
                              [&](DSKB_HANDLE, DSKB_HANDLE target) {
                                  addTree(target, source, "");
                                  EXPECT_EQ(1, DSKB_DiscDataSetTitleW(target,
                                                                      u16("Holiday 2026").c_str()));
                                  EXPECT_EQ("Holiday 2026", u8(DSKB_DiscDataGetTitleW(target)));
                              }))
        << DSKB_GetLastError() << "\n"
        << u8(DSKB_GetLogTextW(instance));
    const std::string image = drives.image("a-bd");
    EXPECT_FALSE(std::filesystem::exists(image + ".writing"));
    EXPECT_EQ(0u, drives.leftovers());

    const std::string found = output("xorriso -indev '" + image + "' -find / -type f 2>/dev/null");
    for (const auto& [path, size] : files)
        EXPECT_NE(std::string::npos, found.find("'" + path + "'")) << path << "\n" << found;

    // Joliet's names and sizes, line by line as isoinfo lists them.
    const std::string listing = output("isoinfo -l -J -i '" + image + "'");
    for (const auto& [path, size] : files) {
        const std::string name = isoinfoName(path.substr(path.rfind('/') + 1));
        // The bracket before the name and the version suffix ";1" behind it anchor the match to a
        // whole entry, so a name that ends another name cannot match.
        const size_t at = listing.find("]  " + name + ";1 \n");
        ASSERT_NE(std::string::npos, at) << name << "\n" << listing;
        const size_t start = listing.rfind('\n', at) + 1;
        // Blanks on both sides keep a short size such as 9 or 0 from matching inside a longer
        // number.
        EXPECT_NE(std::string::npos,
                  listing.substr(start, at - start).find(" " + std::to_string(size) + " "))
            << name;
    }

    const std::string extracted = drives.work("extracted");
    int exitCode = -1;
    output("xorriso -osirrox on -indev '" + image + "' -extract / '" + extracted + "' 2>&1",
           &exitCode);
    ASSERT_EQ(0, exitCode);
    for (const auto& [path, size] : files)
        EXPECT_EQ(0, exitCodeOf("cmp '" + source + path + "' '" + extracted + path + "'")) << path;
}

TEST(DskbDataBurnTest, AWrittenDiscAnswersFromItsImage) {
    CVirtualDrives drives;
    drives.addThree();
    const std::string source = drives.work("source");
    std::filesystem::create_directories(source + "/folder");
    std::ofstream(source + "/folder/inner.txt") << "inner";
    std::ofstream(source + "/top.txt") << "twelve bytes";
    CHandle instance(enumeratedInstance());
    ASSERT_EQ(1, writeProject(instance, "c-dvdr", [&](DSKB_HANDLE, DSKB_HANDLE target) {
                  addTree(target, source, "");
                  DSKB_DiscDataSetTitleW(target,
                                         u16("A title that is longer than thirty-two").c_str());
              }));
    CHandle disc(openDiscIn(instance, "c-dvdr"));
    EXPECT_EQ(0, DSKB_DiscIsEmpty(disc));
    ASSERT_EQ(1, DSKB_DiscGetComponentCount(disc));
    EXPECT_EQ(DSKB_COMPONENT_DATA, DSKB_DiscGetComponentType(disc, 0));
    // The title is cut to 32 characters, the room an ISO 9660 volume name has, so "thirty-two"
    // ends as "thir".
    EXPECT_EQ("A title that is longer than thir", u8(DSKB_DiscDataGetTitleW(disc)));
    const double imageBytes = double(std::filesystem::file_size(drives.image("c-dvdr")));
    // Used space is the size of the whole image file, file system included, divided by the disc's
    // capacity.
    EXPECT_DOUBLE_EQ(imageBytes / 4700372992.0, DSKB_DiscGetUsedSpaceFraction(disc));
    EXPECT_EQ(4700372992, DSKB_DiscGetCapacityBytes(disc));

    CHandle cursor(DSKB_DiscDataCreateCursorW(disc, nullptr));
    // A map makes the comparison independent of the order in which the cursor yields entries.
    // inner.txt must be missing from it, as a cursor stays in one folder and does not descend.
    std::map<std::string, std::pair<int32_t, int64_t>> top;
    while (DSKB_DataCursorNext(cursor) == 1)
        top[u8(DSKB_DataCursorGetNameW(cursor))] = {DSKB_DataCursorIsFolder(cursor),
                                                    DSKB_DataCursorGetSize(cursor)};
    const std::map<std::string, std::pair<int32_t, int64_t>> expected = {{"folder", {1, 0}},
                                                                         {"top.txt", {0, 12}}};
    EXPECT_EQ(expected, top);
    // The cursor stays at its end when advanced again, and asking for a name there gives null and
    // an error code rather than the last entry.
    EXPECT_EQ(0, DSKB_DataCursorNext(cursor));
    EXPECT_EQ(nullptr, DSKB_DataCursorGetNameW(cursor));
    EXPECT_EQ(DSKB_ERROR_NOT_PREPARED, DSKB_GetLastError());

    CHandle inner(DSKB_DiscDataCreateCursorW(disc, u16("/folder").c_str()));
    ASSERT_EQ(1, DSKB_DataCursorNext(inner));
    EXPECT_EQ("inner.txt", u8(DSKB_DataCursorGetNameW(inner)));

    // A written write-once disc takes no second write.
    EXPECT_EQ(0, writeProject(instance, "c-dvdr", [](DSKB_HANDLE, DSKB_HANDLE) {}));
    EXPECT_EQ(DSKB_ERROR_DISC_NOT_WRITABLE, DSKB_GetLastError());
}

TEST(DskbDataBurnTest, ARewritableDiscIsWrittenAgainAndErased) {
    CVirtualDrives drives;
    drives.addThree();
    const std::string file = drives.work("one.txt");
    std::ofstream(file) << "one";
    CHandle instance(enumeratedInstance());
    // The same file is burnt twice under different names, so the name alone tells which project
    // the disc holds: the second burn replaces the first rather than adding to it.
    for (const char* name : {"/first.txt", "/second.txt"})
        ASSERT_EQ(1, writeProject(instance, "b-dvdrw", [&](DSKB_HANDLE, DSKB_HANDLE target) {
                      DSKB_DiscDataAddFileW(target, u16(file).c_str(), u16(name).c_str());
                  }));
    const std::string found =
        output("xorriso -indev '" + drives.image("b-dvdrw") + "' -find / -type f 2>/dev/null");
    EXPECT_EQ(std::string::npos, found.find("first.txt")) << found;
    EXPECT_NE(std::string::npos, found.find("second.txt")) << found;

    CHandle disc(openDiscIn(instance, "b-dvdrw"));
    CHandle erase(DSKB_CreateEraseProject(instance));
    ASSERT_EQ(1, DSKB_ProjectSetDestDisc(erase, disc));
    SProgressRecord record;
    DSKB_ProjectSetProgressCallback(erase, &SProgressRecord::callback, &record);
    ASSERT_EQ(1, DSKB_ProjectWrite(erase));
    EXPECT_FALSE(std::filesystem::exists(drives.image("b-dvdrw")));
    // The disc is opened anew after the erase, so the answers do not depend on the handle that was
    // used for erasing.
    CHandle erased(openDiscIn(instance, "b-dvdrw"));
    EXPECT_EQ(1, DSKB_DiscIsEmpty(erased));
    EXPECT_EQ(0, DSKB_DiscGetComponentCount(erased));
    EXPECT_EQ(0.0, DSKB_DiscGetUsedSpaceFraction(erased));
    ASSERT_FALSE(record.calls.empty());
    EXPECT_EQ(DSKB_PHASE_CLOSING, record.calls.back().phase);
    EXPECT_EQ(1.0, record.calls.back().fraction);
}

TEST(DskbDataBurnTest, FilesLargerThanTheDiscAreRefusedBeforeWriting) {
    CVirtualDrives drives;
    drives.add({"small", "Small DVD-RW", 7, 1 << 20, {"1"}});
    const std::string file = drives.work("two-mib.bin");
    // resize_file needs an existing file, so the left side of the comma creates it and the right
    // side passes its path on.
    std::filesystem::resize_file((std::ofstream(file), file), 2 << 20);
    CHandle instance(enumeratedInstance());
    EXPECT_EQ(0, writeProject(instance, "small", [&](DSKB_HANDLE, DSKB_HANDLE target) {
                  DSKB_DiscDataAddFileW(target, u16(file).c_str(), u16("/big.bin").c_str());
              }));
    EXPECT_EQ(DSKB_ERROR_NOT_ENOUGH_SPACE, DSKB_GetLastError());
    // The image itself (with its file system) may be what does not fit.
    std::filesystem::resize_file(file, (1 << 20) - 4096);
    // This file is 1044480 bytes and would fit the 1048576-byte disc by itself with 4096 to spare,
    // but an ISO 9660 image starts with a 32768-byte system area, so the whole image is too large.
    EXPECT_EQ(0, writeProject(instance, "small", [&](DSKB_HANDLE, DSKB_HANDLE target) {
                  DSKB_DiscDataAddFileW(target, u16(file).c_str(), u16("/big.bin").c_str());
              }));
    EXPECT_EQ(DSKB_ERROR_NOT_ENOUGH_SPACE, DSKB_GetLastError());
    EXPECT_FALSE(std::filesystem::exists(drives.image("small")));
    EXPECT_FALSE(std::filesystem::exists(drives.image("small") + ".writing"));
    CHandle disc(openDiscIn(instance, "small"));
    EXPECT_EQ(1, DSKB_DiscIsEmpty(disc));
    EXPECT_EQ(0u, drives.leftovers());
}

TEST(DskbDataBurnTest, AFileThatVanishedBeforeTheWriteFailsIt) {
    CVirtualDrives drives;
    drives.addThree();
    const std::string file = drives.work("gone.txt");
    CHandle instance(enumeratedInstance());
    // The run is repeated without and with UDF so that both settings report the missing source the
    // same way; the file is written anew each time because the callback removes it.
    for (int32_t udf : {DSKB_UDF_NONE, DSKB_UDF_BLURAY}) {
        SCOPED_TRACE(udf);
        std::ofstream(file) << "soon gone";
        EXPECT_EQ(0, writeProject(instance, "a-bd", [&](DSKB_HANDLE project, DSKB_HANDLE target) {
                      DSKB_ProjectSetUDFVersion(project, udf);
                      EXPECT_EQ(1, DSKB_DiscDataAddFileW(target, u16(file).c_str(),
                                                         u16("/gone.txt").c_str()));
                      // Removed after it was added with success but before the burn, so the
                      // failure has to come from the write itself.
                      std::filesystem::remove(file);
                  }));
        EXPECT_EQ(DSKB_ERROR_READ_INPUT, DSKB_GetLastError());
        EXPECT_FALSE(std::filesystem::exists(drives.image("a-bd")));
        EXPECT_EQ(0u, drives.leftovers());
    }
    const std::string log = u8(DSKB_GetLogTextW(instance));
    EXPECT_NE(std::string::npos, log.find("writing the project failed (34)")) << log;
}

}  // namespace
