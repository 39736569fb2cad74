// Tests of the per-extension content types: extensions of paths, types the
// name decides agreeing with those read from the content, and names the
// cache leaves to the content.
#include "peru/win32/content_type_cache.h"

#include <string>

#include <gtest/gtest.h>

#include "peru/win32/file_system_file_object.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/os/content_type.h"
#include "peru/win32/utf8_text.h"
#include "support/temp_folder.h"

namespace peru::win32 {
namespace {

TEST(CContentTypeCacheTest, ExtensionsOfPaths) {
    // Only the last dot of the last path component counts: "b.tar.gz" gives ".gz", and the dot in
    // the folder "/a.b/c" is ignored. A leading dot or a trailing one yields no extension, and
    // letter case is kept.
    const struct {
        const char* path;
        const char* extension;
    } cases[] = {
        {"/a/b.jpg", ".jpg"}, {"/a/b.tar.gz", ".gz"}, {"/a/B.JPG", ".JPG"}, {"/a/.hidden", ""},
        {"/a.b/c", ""},       {"/a/b.", ""},          {"plain", ""},        {"x.png", ".png"},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].extension, CContentTypeCache::extensionOf(cases[i].path)) << i;
}

TEST(CContentTypeCacheTest, NamedTypesAgreeWithTheContent) {
    lumi_test::CTempFolder temp;
    // Every file gets the same bytes, so only the names differ between the rounds.
    for (const char* name : {"a.png", "b.txt", "c.jpg", "d.mp3", "e.xml"}) {
        SCOPED_TRACE(name);
        temp.write(name, "some bytes");
        const os::SContentInfo read = os::describeContent(temp.path(name), false);
        SNamedContentType named;
        // Asserted, not just expected, because the checks below read what this call fills in.
        ASSERT_TRUE(getContentTypeCache()->lookUpExtension(
            CContentTypeCache::extensionOf(temp.path(name)), named));
        EXPECT_EQ(read.description, named.description);
        // Guards the front() below, which is undefined on an empty list. The first icon name is
        // the one that must match.
        ASSERT_FALSE(named.iconNames.empty());
        EXPECT_EQ(read.iconName, named.iconNames.front());
        EXPECT_GE(named.iconIndex, 0);
        // The file object answers the same without reading.
        os::SEntryStatus status;
        ASSERT_TRUE(os::readEntryStatus(temp.path(name), status));
        EXPECT_EQ(read.description,
                  toUTF8Bytes(newObject<CFileSystemFileObject>(temp.path(name), status)
                                  ->getTypeName()));
    }
    // Folders have no extension to look up, so their type has its own accessor; the true passed
    // below marks the path as a folder.
    SNamedContentType folder = getContentTypeCache()->folderType();
    EXPECT_EQ(os::describeContent(temp.path(), true).description, folder.description);
}

TEST(CContentTypeCacheTest, NamesThatDoNotDecideAreLeftToTheContent) {
    SNamedContentType named;
    // A false result tells the caller that the name settles nothing, both for no extension and for
    // an unknown one.
    EXPECT_FALSE(getContentTypeCache()->lookUpExtension("", named));
    EXPECT_FALSE(getContentTypeCache()->lookUpExtension(".zzqqunknown", named));
    lumi_test::CTempFolder temp;
    // "script" has no dot, so its extension is empty and the lookup cannot answer. The file object
    // must then give the description that reading the content gives.
    temp.write("script", "#!/bin/sh\necho hello\n");
    os::SEntryStatus status;
    ASSERT_TRUE(os::readEntryStatus(temp.path("script"), status));
    EXPECT_EQ(os::describeContent(temp.path("script"), false).description,
              toUTF8Bytes(newObject<CFileSystemFileObject>(temp.path("script"), status)
                              ->getTypeName()));
}

}  // namespace
}  // namespace peru::win32
