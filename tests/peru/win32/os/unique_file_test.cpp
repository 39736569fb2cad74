// Unique files in the private temporary folder.
#include "peru/win32/os/unique_file.h"

#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/win32/os/user_folders.h"

namespace peru::win32::os {
namespace {

TEST(UniqueFileTest, CreatesPrivateFilesUnderFreshNamesInThePrivateFolder) {
    std::string folder = privateTempFolder();
    struct stat info;
    ASSERT_EQ(0, lstat(folder.c_str(), &info));
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(0700u, info.st_mode & 0777);
    EXPECT_EQ(geteuid(), info.st_uid);

    std::set<std::string> paths;
    for (int i = 0; i < 50; ++i) {
        SUniqueFile file = createUniqueFile(folder, "test_", ".tmp");
        ASSERT_GE(file.fd, 0);
        ASSERT_EQ(0, fstat(file.fd, &info));
        EXPECT_EQ(0600u, info.st_mode & 0777);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(FD_CLOEXEC, fcntl(file.fd, F_GETFD) & FD_CLOEXEC);
        EXPECT_EQ(folder + "/test_", file.path.substr(0, folder.size() + 6));
        EXPECT_EQ(".tmp", file.path.substr(file.path.size() - 4));
        EXPECT_EQ(folder.size() + 6 + 8 + 4, file.path.size());
        paths.insert(file.path);
        close(file.fd);
    }
    EXPECT_EQ(50u, paths.size());
    for (const std::string& path : paths)
        unlink(path.c_str());
}

TEST(UniqueFileTest, TempFolderThatOthersMayEnterIsRefused) {
    char base[] = "/tmp/peru-unique-test-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(base));
    std::string folder = std::string(base) + "/lumivista-" + std::to_string(geteuid());
    ASSERT_EQ(0, mkdir(folder.c_str(), 0755));
    ASSERT_EQ(0, chmod(folder.c_str(), 0755));
    const char* old = getenv("TMPDIR");
    std::string saved = old ? old : "";
    setenv("TMPDIR", base, 1);
    EXPECT_THROW(privateTempFolder(), CError);
    // A link in its place is refused as well.
    rmdir(folder.c_str());
    ASSERT_EQ(0, symlink("/tmp", folder.c_str()));
    EXPECT_THROW(privateTempFolder(), CError);
    if (old)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    unlink(folder.c_str());
    rmdir(base);
    // A folder that cannot be written raises instead of looping.
    EXPECT_THROW(createUniqueFile("/proc", "x", ""), CError);
}

}  // namespace
}  // namespace peru::win32::os
