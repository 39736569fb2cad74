// The file version: its words, its numbers and its text.
#include "peru/win32/file_version.h"

#include <gtest/gtest.h>

#include "peru/win32/utf8_text.h"

namespace peru::win32 {
namespace {

TEST(CFileVersionTest, ReadsTheVersionWords) {
    P<CFileVersion> version = CFileVersion::fromVersionWords(0x00030000, 0x0001002A);
    EXPECT_EQ(3, version->getMajor());
    EXPECT_EQ(0, version->getMinor());
    EXPECT_EQ(1, version->getBuild());
    EXPECT_EQ(42, version->getRevision());
    EXPECT_EQ(0, version->getSubRevision());
    EXPECT_EQ(5, version->getVersionKind());
    EXPECT_EQ("3.0.1.42", toUTF8Bytes(version->getDescription()));
    // Each number is an unsigned 16-bit word.
    EXPECT_EQ(
        "65535.1.65535.2",
        toUTF8Bytes(CFileVersion::fromVersionWords(0xFFFF0001, 0xFFFF0002)->getDescription()));
}

}  // namespace
}  // namespace peru::win32
