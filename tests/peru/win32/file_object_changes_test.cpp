// Tests of the file-object setters: read-only and times round trip through
// the file, and what the platform cannot change (hidden without a rename,
// the creation time, virtual items, the desktop) raises and changes nothing.
#include "peru/win32/file_object_changes.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "peru/file_error.h"
#include "peru/read_only_error.h"
#include "peru/uri.h"
#include "peru/win32/file_system.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/shell_namespace.h"
#include "peru/win32/shell_uri.h"
#include "peru/win32/utf8_text.h"
#include "support/error_text.h"
#include "support/temp_folder.h"

namespace peru::win32 {
namespace {

mode_t modeOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class CFileObjectChangesTest : public ::testing::Test {
protected:
    void SetUp() override {
        temp.write("plain.txt", "p");
        temp.write(".dotted", "d");
        ::chmod(temp.path("plain.txt").c_str(), 0644);
    }

    /// The file object of a path, through a "file" URI or a "shellid" URI.
    P<IFileObject> objectOf(const std::string& path, bool throughShell) {
        P<IURI> uri = toFileURI(path, false);
        if (throughShell)
            uri = itemIDListToShellURI(*itemIDListFromPath(path, false), false);
        return fileSystem->getFileObject(uri.get());
    }

    lumi_test::CTempFolder temp;
    P<CFileSystem> fileSystem = newObject<CFileSystem>();
};

TEST_F(CFileObjectChangesTest, ReadOnlyAndTimesRoundTrip) {
    for (bool throughShell : {false, true}) {
        SCOPED_TRACE(throughShell ? "shellid" : "file");
        P<IFileObject> object = objectOf(temp.path("plain.txt"), throughShell);
        EXPECT_EQ(0, object->getAttributes());
        object->setAttributes(kFileAttributeReadOnly);
        EXPECT_EQ(kFileAttributeReadOnly, object->getAttributes());
        EXPECT_EQ(0444u, modeOf(temp.path("plain.txt")));
        EXPECT_TRUE(objectOf(temp.path("plain.txt"), false)->isReadOnly());
        object->setAttributes(0);
        EXPECT_FALSE(objectOf(temp.path("plain.txt"), throughShell)->isReadOnly());
        EXPECT_NE(0u, modeOf(temp.path("plain.txt")) & S_IWUSR);

        // Microseconds since 1900, before and after 1970.
        for (int64_t time : {int64_t(3786825600123456), int64_t(1000000000000007)}) {
            object->setLastWriteTime(time);
            object->setLastAccessTime(time + 1000000);
            P<IFileObject> again = objectOf(temp.path("plain.txt"), !throughShell);
            EXPECT_EQ(time, again->getLastWriteTime());
            EXPECT_EQ(time + 1000000, again->getLastAccessTime());
            EXPECT_EQ(time, object->getLastWriteTime());
        }
        // The creation time cannot be set, but its own value round trips.
        object->setCreationTime(object->getCreationTime());
    }
}

TEST_F(CFileObjectChangesTest, WhatCannotChangeRaisesAndChangesNothing) {
    P<IFileObject> plain = objectOf(temp.path("plain.txt"), false);
    mode_t before = modeOf(temp.path("plain.txt"));
    // Hidden together with read-only: refused before the write bits move.
    EXPECT_EQ("The object (the hidden flag of '" + temp.path("plain.txt") +
                  "') is read-only and cannot be changed.",
              toUTF8Bytes(lumi_test::errorTextOf<CReadOnlyError>(
                  [&] { plain->setAttributes(kFileAttributeHidden | kFileAttributeReadOnly); })));
    EXPECT_EQ(before, modeOf(temp.path("plain.txt")));
    EXPECT_THROW(plain->setCreationTime(plain->getCreationTime() + 1000000), CReadOnlyError);

    // A name with a leading "." is hidden and stays so.
    P<IFileObject> dotted = objectOf(temp.path(".dotted"), true);
    EXPECT_EQ(kFileAttributeHidden, dotted->getAttributes());
    dotted->setAttributes(kFileAttributeHidden | kFileAttributeReadOnly);
    EXPECT_EQ(kFileAttributeHidden | kFileAttributeReadOnly, dotted->getAttributes());
    EXPECT_THROW(dotted->setAttributes(0), CReadOnlyError);

    // Virtual items and the desktop.
    P<IFileObject> desktop = fileSystem->getFileObject(makeURI(String("shellid:/")).get());
    EXPECT_EQ(
        "The object (desktop) is read-only and cannot be changed.",
        toUTF8Bytes(lumi_test::errorTextOf<CReadOnlyError>([&] { desktop->setLastWriteTime(0); })));
    EXPECT_THROW(desktop->setAttributes(0), CReadOnlyError);
    EXPECT_THROW(desktop->setCreationTime(0), CReadOnlyError);
    EXPECT_EQ(-1, desktop->getSize());
    EXPECT_TRUE(desktop->getTypeName()->isNull());
    P<IFileObject> trash =
        fileSystem->getFileObject(makeURI(String("shellid:/107472617368/")).get());
    EXPECT_THROW(trash->setAttributes(kFileAttributeReadOnly), CReadOnlyError);
    EXPECT_THROW(trash->setLastAccessTime(0), CReadOnlyError);

    // A file removed behind the object's back.
    std::filesystem::remove(temp.path("plain.txt"));
    EXPECT_THROW(plain->setLastWriteTime(0), CFileNotFoundError);
}

}  // namespace
}  // namespace peru::win32
