// The user-dirs.dirs reader: quoting, $HOME, later lines, bad values.
#include "peru/win32/os/user_dirs.h"

#include <gtest/gtest.h>

namespace peru::win32::os {
namespace {

TEST(UserDirsTest, FindsTheFolderOfAKind) {
    const struct {
        std::string file;
        std::string expected;
    } cases[] = {
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", "/home/u/Music"},
        {"# comment\n  XDG_MUSIC_DIR=\"/srv/music/\"  \n", "/srv/music"},
        {"XDG_MUSIC_DIR=\"$HOME/My\\\"Music\"\n", "/home/u/My\"Music"},
        {"XDG_MUSIC_DIR=\"$HOME/A\"\nXDG_MUSIC_DIR=\"$HOME/B\"\n", "/home/u/B"},
        {"XDG_MUSIC_DIR=\"relative/music\"\n", ""},
        {"XDG_MUSIC_DIR=$HOME/Music\n", ""},  // values are quoted
        {"XDG_MUSIC_DIRS=\"$HOME/x\"\n", ""},
        {"XDG_MUSICAL_DIR=\"$HOME/x\"\nXDG_VIDEOS_DIR=\"$HOME/v\"\n", ""},
        {"XDG_MUSIC_DIR=\"$HOMEX/Music\"\n", ""},
        {"XDG_MUSIC_DIR=\"$HOME\"\r\n", "/home/u"},
        {"", ""},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(index++);
        EXPECT_EQ(c.expected, findUserFolder(c.file, "MUSIC", "/home/u"));
    }
}

}  // namespace
}  // namespace peru::win32::os
