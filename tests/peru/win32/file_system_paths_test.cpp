// Tests of the conversions between local paths, names and "file" URIs:
// every path comes back from its URI byte for byte (GLib judges the texts),
// and bytes that are not UTF-8 show as U+FFFD.
#include "peru/win32/file_system_paths.h"

#include <string>

#include <glib.h>
#include <gtest/gtest.h>

#include "peru/uri.h"
#include "peru/win32/disk_in_stream.h"
#include "peru/win32/utf8_text.h"
#include "support/temp_folder.h"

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

std::string glibPathOf(const String& uriText) {
    gchar* path = g_filename_from_uri(toUTF8Bytes(uriText).c_str(), nullptr, nullptr);
    std::string bytes = path ? path : "<refused>";
    g_free(path);
    return bytes;
}

std::string glibURIOf(const std::string& path) {
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string text = uri ? uri : "";
    g_free(uri);
    return text;
}

TEST(FileSystemPathsTest, EveryPathComesBackFromItsURI) {
    for (const char* path :
         {"/tmp/plain name", "/tmp/caf\xC3\xA9", "/tmp/x%41", "/", "/tmp/caf\xE9",
          "/tmp/\xE9t\xE9/x%41 #?", "/tmp/\xC3\xA9\xFF\xC3", "/tmp/\xED\xA0\x80"}) {
        SCOPED_TRACE(path);
        for (bool folder : {false, true}) {
            P<IURI> uri = toFileURI(path, folder);
            EXPECT_EQ(path, toLocalPath(uri.get()));
            EXPECT_EQ(path, toLocalPath(makeURI(uri->getDescription()).get()));
            EXPECT_EQ(path, toLocalPath(makeURI(uri->toEscapedString()).get()));
            EXPECT_EQ(path, toLocalPath(uri->clone().get()));
            // GLib reads our texts as the same file and writes texts we read so.
            std::string expected = folder && std::string(path) != "/" ? path + std::string("/")
                                                                      : std::string(path);
            EXPECT_EQ(expected, glibPathOf(uri->toEscapedString()));
            EXPECT_EQ(path, toLocalPath(makeURI(fromUTF8Bytes(glibURIOf(path))).get()));
        }
    }
}

TEST(FileSystemPathsTest, NamesThatShowAlikeKeepTheirOwnURIs) {
    // Both show as "caf\uFFFD"; "caf\u00E9" is what the decoded form of a
    // lone %E9 reads as.
    const std::string latin = "/tmp/caf\xE9", other = "/tmp/caf\xFF", utf8 = "/tmp/caf\xC3\xA9";
    EXPECT_EQ(toUTF8Bytes(fromLocal(latin)), toUTF8Bytes(fromLocal(other)));
    P<IURI> latinURI = toFileURI(latin, false);
    EXPECT_NE(latinURI->getDescription(), toFileURI(other, false)->getDescription());
    EXPECT_NE(latinURI->getDescription(), toFileURI(utf8, false)->getDescription());
    EXPECT_EQ(toUTF8Bytes(latinURI->getPath()), utf8);
    EXPECT_EQ(utf8, toLocalPath(toFileURI(utf8, false).get()));
}

TEST(FileSystemPathsTest, StreamsOpenANameThatIsNotUTF8) {
    lumi_test::CTempFolder temp;
    const std::string name = temp.path("bad\xFF.txt");
    lumi_test::writeBytes(name, "odd");
    lumi_test::writeBytes(temp.path("bad\xC3\xBF.txt"), "look-alike");
    CDiskInStream in(toFileURI(name, false).get(), 1);
    char bytes[8] = {};
    EXPECT_EQ(3, in.read(bytes, sizeof(bytes)));
    EXPECT_EQ(std::string("odd"), bytes);
}

}  // namespace
}  // namespace peru::win32
