// File times of a URI, in milliseconds since 1900.
#include "peru/win32/file_times.h"

#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "peru/pathes.h"
#include "peru/uri.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {
namespace {

TEST(CFileTimesTest, ReadsTheTimesOfAFileSince1900) {
    char folder[] = "/tmp/peru-file-times-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    std::string path = std::string(folder) + "/times of.txt";
    std::ofstream(path) << "x";
    // Access 1969-12-31 23:59:58.750, write 2001-09-09 01:46:40.123.
    struct timespec times[2] = {{-2, 750000000}, {1000000000, 123456789}};
    ASSERT_EQ(0, utimensat(AT_FDCWD, path.c_str(), times, 0));

    P<CFileTimes> fileTimes = newObject<CFileTimes>(pathToURI(fromUTF8Bytes(path)).get());
    EXPECT_EQ(2208988798750, fileTimes->getLastAccessTime());
    EXPECT_EQ(3208988800123, fileTimes->getLastWriteTime());
    // The birth time where the file system keeps one, else the write time:
    // either way not before the write time set above, nor in the future.
    EXPECT_GE(fileTimes->getCreationTime(), 2208988800000);
    EXPECT_LE(fileTimes->getCreationTime(), (time(nullptr) + 2208988800 + 5) * 1000);

    unlink(path.c_str());
    rmdir(folder);
    for (const char* uri : {"file:///no/such/file", "registry:x", ""}) {
        P<CFileTimes> none = newObject<CFileTimes>(makeURI(String(uri)).get());
        EXPECT_EQ(0, none->getCreationTime()) << uri;
        EXPECT_EQ(0, none->getLastAccessTime()) << uri;
        EXPECT_EQ(0, none->getLastWriteTime()) << uri;
    }
}

}  // namespace
}  // namespace peru::win32
