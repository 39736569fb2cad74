// Tests of the conversions between local paths, names and "file" URIs:
// UTF-8 paths come back from their URIs, and bytes that are not UTF-8 show
// as U+FFFD.
#include "peru/win32/file_system_paths.h"

#include <string>

#include <gtest/gtest.h>

#include "peru/uri.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {
namespace {

TEST(FileSystemPathsTest, NamesShowEveryByteThatIsNotUTF8AsReplacement) {
    const struct {
        const char* path;
        const char* shown;
    } cases[] = {
        {"/tmp/plain name", "/tmp/plain name"},
        {"/tmp/caf\xC3\xA9", "/tmp/caf\xC3\xA9"},
        {"/tmp/caf\xE9", "/tmp/caf\xEF\xBF\xBD"},
        {"/tmp/\xE9t\xE9/x%41", "/tmp/\xEF\xBF\xBDt\xEF\xBF\xBD/x%41"},
        {"/tmp/\xED\xA0\x80", "/tmp/\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
        {"/tmp/\xC0\xAF", "/tmp/\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong "/"
        {"/tmp/\xF0\x9F\x98\x80", "/tmp/\xF0\x9F\x98\x80"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].shown, toUTF8Bytes(fromLocal(cases[i].path)));
    }
}

TEST(FileSystemPathsTest, UTF8PathsComeBackFromTheirURIs) {
    for (const char* path : {"/tmp/plain name", "/tmp/caf\xC3\xA9", "/tmp/x%41", "/"}) {
        SCOPED_TRACE(path);
        for (bool folder : {false, true}) {
            P<IURI> uri = toFileURI(path, folder);
            EXPECT_EQ(path, toLocalPath(uri.get()));
            EXPECT_EQ(path, toLocalPath(makeURI(uri->getDescription()).get()));
        }
    }
}

}  // namespace
}  // namespace peru::win32
