// Tests of file information: the content type of fixture files (judged by
// file(1) where it has an opinion), their sizes and times, and the errors
// of missing and virtual items.
#include "peru/win32/file_information.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/file_error.h"
#include "peru/uri.h"
#include "peru/win32/file_system.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/os/file_status.h"
#include "peru/win32/shell_namespace.h"
#include "peru/win32/shell_uri.h"
#include "peru/win32/utf8_text.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace peru::win32 {
namespace {

// A PNG of one transparent pixel.
const unsigned char kPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
    0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01, 0x0D, 0x0A, 0x2D, 0xB4, 0x00,
    0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// Asks file(1) for the type and strips the line break that ends its output. An empty answer means
// that the tool gave no opinion, for example because it failed, and the caller then skips the
// comparison.
std::string mimeByFileTool(const std::string& path) {
    lumi_test::SToolResult result = lumi_test::runTool("file -b --mime-type '" + path + "'");
    while (!result.output.empty() && result.output.back() == '\n')
        result.output.pop_back();
    return result.exitCode == 0 ? result.output : std::string();
}

TEST(CFileInformationTest, NamesTheContentTypeOfFixtureFiles) {
    lumi_test::CTempFolder temp;
    // The length is given because the picture contains zero bytes, at which a string built from
    // the pointer alone would end.
    std::string png(reinterpret_cast<const char*>(kPng), sizeof kPng);
    temp.write("pixel.png", png);
    temp.write("pixel-without-extension", png);  // judged by its bytes
    temp.write("notes.txt", "plain words\n");
    std::filesystem::create_directory(temp.path("folder"));
    // The last field tells whether file(1) is asked for a second opinion; the folder is compared
    // with the expected text only.
    const struct {
        const char* name;
        const char* mime;
        bool judgedByFile;
    } cases[] = {
        {"pixel.png", "image/png", true},
        {"pixel-without-extension", "image/png", true},
        {"notes.txt", "text/plain", true},
        {"folder", "inode/directory", false},
    };
    P<CFileSystem> fileSystem = newObject<CFileSystem>();
    for (const auto& c : cases) {
        // Adds the case's name to failure messages, which would otherwise show the same line for
        // each case.
        SCOPED_TRACE(c.name);
        // The flag goes into the URI that is asked about and must come back from the URI of the
        // information.
        bool folder = std::string(c.name) == "folder";
        P<IFileInformation> info =
            fileSystem->getFileInformation(toFileURI(temp.path(c.name), folder).get());
        EXPECT_EQ(c.mime, toUTF8Bytes(info->getMimeType()));
        if (c.judgedByFile) {
            std::string judged = mimeByFileTool(temp.path(c.name));
            if (!judged.empty()) {
                EXPECT_EQ(judged, toUTF8Bytes(info->getMimeType()));
            }
        }
        EXPECT_FALSE(info->getTypeName()->isEmpty());
        EXPECT_FALSE(info->getIconId()->isEmpty());
        EXPECT_EQ(String(c.name), info->getDisplayName());
        EXPECT_EQ(folder, info->getURI()->isFolder());
    }
    P<IFileInformation> info = fileSystem->getFileInformation(temp.uri("pixel.png").get());
    EXPECT_EQ(static_cast<int64_t>(sizeof kPng), info->getSize());
    os::SFileTimesMs times;
    // Reads the times from the file without CFileInformation. They are compared unconverted, so
    // both sides must use the same unit and starting point.
    ASSERT_TRUE(os::readFileTimes(temp.path("pixel.png"), times));
    EXPECT_EQ(times.lastWrite, info->getFileTimes()->getLastWriteTime());
    // The icon's name is the content type with "-" in place of "/": "image/png" becomes
    // "image-png".
    EXPECT_EQ(String("image-png"), info->getIconId());
    // No version resource: empty texts (never null) and no version.
    for (const String& text :
         {info->getCompanyName(), info->getLegalCopyright(), info->getLegalTrademarks(),
          info->getOriginalFilename(), info->getProductName(), info->getProductVersion(),
          info->getFileDescription(), info->getInternalName()}) {
        // Null and empty are different states of a String, so both are checked.
        EXPECT_FALSE(text->isNull());
        EXPECT_TRUE(text->isEmpty());
    }
    EXPECT_EQ(nullptr, info->getVersion().get());
}

TEST(CFileInformationTest, ShellURIsOfPathsWorkAndOthersRaise) {
    lumi_test::CTempFolder temp;
    temp.write("notes.txt", "words\n");
    // The path becomes an item ID list and then a shell URI. The type below can only be right if
    // the information finds its way back to the file.
    P<IURI> shell = itemIDListToShellURI(*itemIDListFromPath(temp.path("notes.txt"), false), false);
    EXPECT_EQ(String("text/plain"), CFileInformation(shell.get()).getMimeType());
    // The constructor itself raises, so no object without a file behind it comes into being.
    EXPECT_THROW(CFileInformation(temp.uri("missing.txt").get()), CFileNotFoundError);
    // A virtual item has no file to describe and raises too.
    EXPECT_THROW(CFileInformation(makeURI(String("shellid:/10636f6d7075746572/")).get()), CError);
}

}  // namespace
}  // namespace peru::win32
