// Tests of the URL text of a picture's path.
#include "images/freeimage/file_url.h"

#include <gtest/gtest.h>

namespace freeimage {
namespace {

TEST(FileURLTest, MakesURLsOfNetworkDriveAndPOSIXPaths) {
    const std::pair<std::u16string, std::string> cases[] = {
        {u"\\\\server\\share\\a.jpg", "file://server/share/a.jpg"},
        {u"C:\\a.jpg", "file:///C:/a.jpg"},
        {u"/home/anna/Bilder/\u00e4 b.jpg", "file:///home/anna/Bilder/\xc3\xa4 b.jpg"},
        {u"/tmp/odd\\name.jpg", "file:///tmp/odd\\name.jpg"},
        {u"\\", "file:////"},
    };
    // The index counts from 0, so "case 3" in a failure is the odd\name.jpg row.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(pathToFileURL(cases[i].first), cases[i].second) << "case " << i;
}

}  // namespace
}  // namespace freeimage
