// The folder layout on a temporary program folder: required folders, the
// private temporary folders and the files named after the folders.
#include "med/shell/app_folders.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "med/core/error.h"
#include "med/required_folders.h"
#include "support/temp_folder.h"

namespace med {
namespace {

// Lays out a program folder and a private temporary area on the real disk, lets CAppFolders work
// on them, and inspects the result with std::filesystem and lstat. The fixture's constructor
// prepares a layout that is accepted. A test then spoils it either before CAppFolders is made, to
// see the constructor refuse it, or afterwards, to see how a later call copes. Refusals arrive as
// CError, whose code or text is compared.
class CAppFoldersTest : public testing::Test {
protected:
    CAppFoldersTest() {
        for (const char* name : med_test::kRequiredFolders)
            std::filesystem::create_directories(folder.path("program/") + name);
        std::filesystem::create_directories(folder.path("temp"));
        // The mode a new folder gets depends on the process's umask, so owner-only rights are set
        // outright. A temporary area open to others is refused, and then no test could start.
        std::filesystem::permissions(folder.path("temp"), std::filesystem::perms::owner_all);
        roots.program = folder.path("program");
        roots.privateTemp = folder.path("temp");
        // The data and Music folders are not made here; the tests expect the folders below them to
        // appear by themselves.
        roots.appData = folder.path("data");
        roots.music = folder.path("Music");
        roots.pictures = folder.path("Pictures");
    }

    // Uses lstat so that a link shows its own mode and not its target's. The mask keeps the set-id
    // and sticky bits, so 0700 also says that none of them is set. If lstat fails, the zeroed
    // struct gives 0, which fails the comparison.
    static mode_t modeOf(const std::string& path) {
        struct stat info {};
        lstat(path.c_str(), &info);
        return info.st_mode & 07777;
    }

    lumi_test::CTempFolder folder;
    SAppFolderRoots roots;
};

TEST_F(CAppFoldersTest, EachMissingRequiredFolderIsNamed) {
    // The callback does nothing but construct CAppFolders, so the error has to come from the
    // constructor.
    med_test::expectEachRequiredFolderNamed(folder.path("program"),
                                            [this] { CAppFolders folders(roots); });
}

TEST_F(CAppFoldersTest, PrivateTemporaryFoldersAndNamedFiles) {
    CAppFolders folders(roots);
    std::string temp = folder.path("temp/tlm_tmp");
    EXPECT_EQ(folders.getTempFolder().GetPath(), temp);
    EXPECT_EQ(modeOf(temp), 0700u);
    auto random = peru::newObject<peru::CMersenneTwisterRandomNumberGenerator>();
    // A folder from this call is already on disk, empty and private, when the call returns; two
    // calls with one generator must not give the same folder.
    wxFileName first = folders.getUniqueTempPath(*random);
    wxFileName second = folders.getUniqueTempPath(*random);
    EXPECT_NE(first.GetPath(), second.GetPath());
    for (const wxFileName& unique : {first, second}) {
        std::string path(unique.GetPath().utf8_str().data());
        // Searching backwards from position 0 tries only the very beginning, so the result 0 means
        // "starts with". The slash keeps out a neighbour such as "tlm_tmp2".
        EXPECT_EQ(path.rfind(temp + "/", 0), 0u) << path;
        EXPECT_TRUE(std::filesystem::is_empty(path));
        EXPECT_EQ(modeOf(path), 0700u) << path;
    }
    // Gives only a name: unlike the unique folders above, nothing is created for it.
    wxFileName log = folders.getTempFilePath("med.log");
    EXPECT_EQ(log.GetFullPath(), temp + "/med.log");
    EXPECT_FALSE(log.FileExists());
    EXPECT_EQ(folders.getCrashLogPath().GetFullPath(), temp + "/med_crashlog.log");
    std::string user = folder.path("data/Tolmerra Lumivista 3");
    EXPECT_EQ(folders.getUserFolder().GetPath(), user);
    EXPECT_EQ(folders.getAutosavePath().GetFullPath(), user + "/autosave/autosave.tmp");
    EXPECT_TRUE(std::filesystem::is_directory(user + "/themes"));
    EXPECT_EQ(folders.getUserMusicFolder().GetPath(), folder.path("Music/Tolmerra Lumivista 3"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("Music/Tolmerra Lumivista 3")));
    EXPECT_EQ(folders.getSimpleMenuThemePath().GetFullPath(),
              folder.path("program/themes/menu/simplemenu.authedtheme"));
    EXPECT_EQ(folders.getBdjJarPath().GetFullPath(), folder.path("program/bdj/00000.jar"));
}

TEST_F(CAppFoldersTest, ATemporaryFolderACleanerTookIsMadeAgainOnUse) {
    CAppFolders folders(roots);
    auto random = peru::newObject<peru::CMersenneTwisterRandomNumberGenerator>();
    // The folder alone, then with its private parent.
    for (const std::string& taken : {folder.path("temp/tlm_tmp"), folder.path("temp")}) {
        // `folders` was made while both folders existed, so the loss has to be noticed by
        // getUniqueTempPath itself, not by the constructor.
        std::filesystem::remove_all(taken);
        const std::string unique(folders.getUniqueTempPath(*random).GetPath().utf8_str().data());
        EXPECT_TRUE(std::filesystem::is_directory(unique)) << taken;
        EXPECT_EQ(modeOf(folder.path("temp")), 0700u) << taken;
        EXPECT_EQ(modeOf(folder.path("temp/tlm_tmp")), 0700u) << taken;
    }
    // A parent someone else made open to all is still refused.
    std::filesystem::remove_all(folder.path("temp"));
    std::filesystem::create_directory(folder.path("temp"));
    std::filesystem::permissions(folder.path("temp"), std::filesystem::perms::all);
    EXPECT_THROW(folders.getUniqueTempPath(*random), CError);
}

TEST_F(CAppFoldersTest, ForeignOrLinkedTemporaryFolderIsRefused) {
    std::filesystem::create_directories(folder.path("elsewhere"));
    // The link points to a real directory, so a check that follows links would find nothing amiss.
    // The name is the one the constructor wants for its own folder.
    std::filesystem::create_directory_symlink(folder.path("elsewhere"),
                                              folder.path("temp/tlm_tmp"));
    try {
        CAppFolders folders(roots);
        FAIL() << "a linked temporary folder was accepted";
    } catch (const CError& error) {
        EXPECT_EQ(error.getCode(), kCouldNotCreateDirectory);
    }
    // Removes the link and not its target, which frees the name for a real folder with open
    // rights.
    std::filesystem::remove(folder.path("temp/tlm_tmp"));
    std::filesystem::create_directory(folder.path("temp/tlm_tmp"));
    std::filesystem::permissions(folder.path("temp/tlm_tmp"), std::filesystem::perms::all);
    EXPECT_THROW(CAppFolders folders(roots), CError);  // open to others
}

TEST_F(CAppFoldersTest, TemporaryFolderThatCannotBeMadeIsNamedAsMissing) {
    // A file where the temporary area should be: no folder can be made in it.
    folder.write("blocked", "");
    roots.privateTemp = folder.path("blocked");
    try {
        CAppFolders folders(roots);
        FAIL() << "a temporary folder inside a file was accepted";
    } catch (const CError& error) {
        // The code differs from the one for a linked folder: a folder that cannot be made is
        // reported by name as not existing.
        EXPECT_EQ(error.getCode(), kFileNotReadable);
        EXPECT_EQ(std::string(error.getString()),
                  "directory \"" + folder.path("blocked/tlm_tmp") + "/\" does not exist");
    }
}

TEST_F(CAppFoldersTest, ProfileFileIsTheFirstVisibleOneSorted) {
    CAppFolders folders(roots);
    EXPECT_EQ(folders.findProfileFile(), "");
    // Sorted by bytes, the names starting with "." come before "MediaFormats.xml", and that before
    // "zeta.xml". The expected answer thus appears only if hidden files and folders are passed
    // over, and "zeta.xml" is written earlier so that the order of creation does not give it
    // either.
    folder.write("program/profile/.mediaformats.xml.swp", "backup");
    folder.write("program/profile/zeta.xml", "z");
    std::filesystem::create_directories(folder.path("program/profile/.old"));
    folder.write("program/profile/.old/aaa.xml", "old");
    folder.write("program/profile/MediaFormats.xml", "m");
    EXPECT_EQ(folders.findProfileFile(), folder.path("program/profile/MediaFormats.xml"));
}

}  // namespace
}  // namespace med
