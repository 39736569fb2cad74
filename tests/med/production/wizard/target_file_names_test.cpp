// The target file's name rules and the write speeds' texts, as tables.
#include "med/production/wizard/target_file_names.h"

#include <gtest/gtest.h>

namespace med {
namespace {

// Checks that the written name appends the profile's extension while the shown name replaces the
// old one, and that write speeds carry one decimal.
TEST(TargetFileNamesTest, WrittenAndShownNames) {
    struct SCase {
        const char* path;
        const char* extension;
        const char* written;
        const char* shown;
    };
    // An extension that already matches exactly is not appended again, but MP4 in capitals does
    // not count as a match. The shown name swaps only the last extension, so show.x keeps its
    // inner dot.
    const SCase cases[] = {
        {"/home/u/a.avi", "mp4", "/home/u/a.avi.mp4", "/home/u/a.mp4"},
        {"/home/u/a.mp4", "mp4", "/home/u/a.mp4", "/home/u/a.mp4"},
        {"/home/u/a.MP4", "mp4", "/home/u/a.MP4.mp4", "/home/u/a.mp4"},
        {"/home/u/a", "mp4", "/home/u/a.mp4", "/home/u/a.mp4"},
        {"/home/u/my show.x.avi", "wmv", "/home/u/my show.x.avi.wmv", "/home/u/my show.x.wmv"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(targetFileName(c.path, c.extension), c.written) << c.path;
        EXPECT_EQ(withProfileExtension(c.path, c.extension), c.shown) << c.path;
    }
    // A path without a file name comes back unchanged.
    EXPECT_EQ(withProfileExtension("/home/u/", "mp4"), "/home/u/");
}

TEST(TargetFileNamesTest, WriteSpeeds) {
    EXPECT_EQ(formatWriteSpeed(4), "4.0x");
    EXPECT_EQ(formatWriteSpeed(16), "16.0x");
    EXPECT_EQ(formatWriteSpeed(2.4), "2.4x");
}

}  // namespace
}  // namespace med
