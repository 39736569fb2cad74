// Path clean-up and "file" URI texts.
#include "peru/wxutil/path_texts.h"

#include <gtest/gtest.h>

namespace wxutil {
namespace {

// The result tells whether the text was already a clean path, while the path itself comes back in
// the second argument. Each forbidden character becomes one underscore, so the four marks > | "
// and < in the third case give four; a colon is kept.
TEST(PathTextsTest, SanitizePath) {
    struct {
        const char* text;
        const char* path;
        bool unchanged;
    } cases[] = {
        {"/video/a.mp4", "/video/a.mp4", true},
        {"/video/a?.mp4", "/video/a_.mp4", false},
        {"/v/<a>|\"b\".mp4", "/v/_a___b_.mp4", false},
        {"video/a.mp4", "/video/a.mp4", false},
        {"//video///a.mp4", "/video/a.mp4", false},
        {"\\video\\a.mp4", "/video/a.mp4", false},
        {"/a:b/c", "/a:b/c", true},
    };
    for (const auto& test : cases) {
        wxFileName name;
        EXPECT_EQ(sanitizePath(test.text, name), test.unchanged) << test.text;
        // The explicit Unix format keeps the expected separators independent of the platform's
        // native one.
        EXPECT_EQ(name.GetFullPath(wxPATH_UNIX), test.path) << test.text;
    }
}

TEST(PathTextsTest, PathToURIText) {
    // Escaping works on the UTF-8 bytes: U+00E4 is C3 A4 and so becomes two escapes.
    EXPECT_EQ(pathToURIText(L"/tmp/a b/\u00e4.png"), "file:///tmp/a%20b/%C3%A4.png");
}

}  // namespace
}  // namespace wxutil
