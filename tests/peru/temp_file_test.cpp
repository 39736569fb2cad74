// Tests of the temporary files: exclusive 0600 files with the asked name
// form, in a private 0700 folder, and their removal.
#include "peru/temp_file.h"

#include <regex>
#include <set>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/uri.h"
#include "peru/uri_to_path.h"
#include "peru/win32/os/escaped_name.h"
#include "peru/win32/utf8_text.h"
#include "support/temp_folder.h"

namespace peru {
namespace temp_file_test {
namespace {

std::string pathOf(const P<IURI>& uri) {
    // Turns the URI into a path in UTF-8 bytes, the form that the stat calls and the string
    // searches below work on.
    return win32::toUTF8Bytes(uriToPathViaSystem(uri.get(), 0));
}

TEST(TempFileTest, MakesNewPrivateFilesInAPrivateFolder) {
    std::set<std::string> paths;
    for (int i = 0; i < 20; ++i) {
        P<IURI> uri = createTempFile(String("swap_"), String(".tmp"));
        std::string path = pathOf(uri);
        // The files are kept until the second loop, so a repeated path would mean that an existing
        // file had been handed out again.
        EXPECT_TRUE(paths.insert(path).second) << path;
        std::string name = path.substr(path.rfind('/') + 1);
        EXPECT_TRUE(std::regex_match(name, std::regex("swap_[0-9A-F]{8}\\.tmp"))) << name;
        struct stat file, folder;
        // lstat does not follow a symbolic link, so the check for a regular file applies to the
        // entry itself.
        ASSERT_EQ(0, lstat(path.c_str(), &file));
        EXPECT_TRUE(S_ISREG(file.st_mode));
        // The mask removes the file type bits and leaves the permissions: read and write for the
        // owner alone.
        EXPECT_EQ(0600u, file.st_mode & 0777);
        EXPECT_EQ(0, file.st_size);
        ASSERT_EQ(0, stat(path.substr(0, path.rfind('/')).c_str(), &folder));
        EXPECT_EQ(0700u, folder.st_mode & 0777);
    }
    for (const std::string& path : paths) {
        // Builds the URI again from the plain path, which also checks that the two conversions fit
        // together.
        P<IURI> uri = pathToURIViaSystem(String::fromUTF8(path.c_str(), int(path.size())));
        EXPECT_TRUE(deleteFile(uri.get()));
        // The file is already gone, and a second removal reports false instead of throwing.
        EXPECT_FALSE(deleteFile(uri.get()));
    }
    // Null texts give the bare number.
    P<IURI> bare = createTempFile(String(SNull()), String(SNull()));
    std::string name = pathOf(bare).substr(pathOf(bare).rfind('/') + 1);
    EXPECT_TRUE(std::regex_match(name, std::regex("[0-9A-F]{8}"))) << name;
    EXPECT_TRUE(deleteFile(bare.get()));
    // A URI that names no file is likewise answered with false.
    EXPECT_FALSE(deleteFile(makeURI(String("registry:HKEY_CURRENT_USER/x")).get()));
}

TEST(TempFileTest, MakesUniqueFilesInAGivenFolderAndTheFolderWhenMissing) {
    lumi_test::CTempFolder base;
    // Neither a nor a/b exists yet, so the call has to create both levels before it can place the
    // file.
    P<IURI> file = createUniqueFile(base.uri("a/b/").get(), String("tlmswap_"), String(".swp"));
    std::string path = pathOf(file);
    // The + 1 keeps the final slash, to match the folder text, which ends in one.
    EXPECT_EQ(base.path("a/b/"), path.substr(0, path.rfind('/') + 1));
    struct stat folder;
    ASSERT_EQ(0, stat(base.path("a/b").c_str(), &folder));
    EXPECT_EQ(0700u, folder.st_mode & 0777);
    // A file where the folder should be stops it, even for root.
    base.write("plain", "x");
    EXPECT_THROW(createUniqueFile(base.uri("plain/").get(), String("x"), String("")), CError);
}

}  // namespace
}  // namespace temp_file_test
}  // namespace peru
