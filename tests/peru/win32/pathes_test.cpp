// The path service: URIs and POSIX paths, existence, name characters,
// locations inside folders and environment variables.
#include "peru/win32/pathes.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/pathes.h"
#include "peru/uri.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {
namespace {

std::string pathOf(const char* uri, bool otherAsText) {
    return toUTF8Bytes(getPathes()->uriToPath(makeURI(fromUTF8Bytes(uri)).get(), otherAsText));
}

TEST(CPathesTest, FileURIsMapToPaths) {
    struct SCase {
        const char* uri;
        const char* withText;
        const char* withoutText;
    } cases[] = {
        {"file:///home/a/b.txt", "/home/a/b.txt", "/home/a/b.txt"},
        {"file:///home/a%20b/%C3%A4.txt", "/home/a b/ä.txt", "/home/a b/ä.txt"},
        {"file://localhost/srv/x", "/srv/x", "/srv/x"},
        {"file:///folder/", "/folder/", "/folder/"},
        {"relative/dir", "relative/dir", "relative/dir"},
        // Another host names no local file.
        {"file://server/share/x", "file://server/share/x", ""},
        {"registry:HKEY_CURRENT_USER/Software", "registry:HKEY_CURRENT_USER/Software", ""},
        {"http://example.org/a", "http://example.org/a", ""},
        {"", "", ""},
    };
    for (const SCase& entry : cases) {
        EXPECT_EQ(entry.withText, pathOf(entry.uri, true)) << entry.uri;
        EXPECT_EQ(entry.withoutText, pathOf(entry.uri, false)) << entry.uri;
    }
    EXPECT_TRUE(getPathes()->uriToPath(nullptr, true)->isEmpty());
}

TEST(CPathesTest, PathsMapToURIsAndBack) {
    for (const char* path : {"/home/a/b.txt", "/tmp/with blank/#hash?query%percent", "/äöü/☃",
                             "/folder/", "relative/dir"}) {
        P<IURI> uri = pathToURI(fromUTF8Bytes(path));
        EXPECT_EQ(path, toUTF8Bytes(uriToPath(uri.get(), false))) << path;
        EXPECT_EQ(path[0] == '/', uri->isScheme("file")) << path;
    }
    EXPECT_EQ("file:///a/b", toUTF8Bytes(pathToURI(String("/a/b"))->getDescription()));
    EXPECT_TRUE(pathToURI(String("relative/dir"))->isRelative());
}

TEST(CPathesTest, ExistsOnlyForFiles) {
    char folder[] = "/tmp/peru-pathes-test-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    std::string file = std::string(folder) + "/a file.txt";
    std::ofstream(file) << "x";
    auto exists = [](const std::string& path) {
        return getPathes()->exists(pathToURI(fromUTF8Bytes(path)).get());
    };
    EXPECT_TRUE(exists(file));
    EXPECT_FALSE(exists(folder));
    EXPECT_FALSE(exists(std::string(folder) + "/"));
    EXPECT_FALSE(exists(std::string(folder) + "/missing"));
    EXPECT_FALSE(getPathes()->exists(makeURI(String("registry:x")).get()));
    unlink(file.c_str());
    rmdir(folder);
}

TEST(CPathesTest, ListsForbiddenNameCharacters) {
    struct SCase {
        const char* name;
        bool clean;
        const char* found;
    } cases[] = {
        {"plain name.txt", true, ""},
        {"a:b?c", false, ":, ?"},
        {"\"*/:<>?\\|", false, "\", *, /, :, <, >, ?, \\, |"},
        {"tab\tand\nbreak", true, ""},
        {"ümlaut☃", true, ""},
    };
    for (const SCase& entry : cases) {
        String found;
        EXPECT_EQ(entry.clean, getPathes()->checkNameCharacters(fromUTF8Bytes(entry.name), found))
            << entry.name;
        EXPECT_EQ(entry.found, toUTF8Bytes(found)) << entry.name;
    }
}

TEST(CPathesTest, TellsWhetherAURIIsTheSameOrInside) {
    struct SCase {
        const char* uri;
        const char* base;
        bool inside;
    } cases[] = {
        {"file:///C:/A/b.txt", "file:///c:/a/", true},
        {"file:///C:/A/b.txt", "file:///c:/a", false},
        {"file:///home/x", "file:///HOME/X", true},
        {"file:///home/x#part", "file:///home/x", true},
        {"file:///home/x", "http:///home/", false},
        {"home/x", "home/", false},
        {"file:///homework/x", "file:///home/", false},
    };
    for (const SCase& entry : cases)
        EXPECT_EQ(entry.inside, getPathes()->isSameOrInside(makeURI(String(entry.uri)).get(),
                                                            makeURI(String(entry.base)).get()))
            << entry.uri << " in " << entry.base;
}

TEST(CPathesTest, ExpandsAndFoldsEnvironmentVariables) {
    setenv("PERU_TEST_FOLDER", "/srv/data", 1);
    unsetenv("PERU_TEST_UNSET");
    struct SCase {
        const char* text;
        const char* expanded;
    } cases[] = {
        {"%PERU_TEST_FOLDER%/a", "/srv/data/a"},
        {"%PERU_TEST_UNSET%/a", "%PERU_TEST_UNSET%/a"},
        {"100% sure %PERU_TEST_FOLDER%", "100% sure /srv/data"},
        {"%PERU_TEST_UNSET%PERU_TEST_FOLDER%", "%PERU_TEST_UNSET/srv/data"},
        {"%%", "%%"},
        {"no variables", "no variables"},
    };
    for (const SCase& entry : cases)
        EXPECT_EQ(entry.expanded,
                  toUTF8Bytes(getPathes()->expandEnvironment(fromUTF8Bytes(entry.text))))
            << entry.text;
    setenv("PERU_TEST_FOLDER", std::string(20000, 'x').c_str(), 1);
    EXPECT_THROW(getPathes()->expandEnvironment(String("%PERU_TEST_FOLDER%%PERU_TEST_FOLDER%")),
                 CError);
    unsetenv("PERU_TEST_FOLDER");

    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ASSERT_GT(home.size(), 1u);
    auto fold = [](const std::string& path) {
        return toUTF8Bytes(getPathes()->unexpandEnvironment(fromUTF8Bytes(path)));
    };
    EXPECT_EQ("%HOME%/docs/a.txt", fold(home + "/docs/a.txt"));
    EXPECT_EQ("%HOME%", fold(home));
    EXPECT_EQ(home + "more/a", fold(home + "more/a"));
    EXPECT_EQ("/elsewhere/a", fold("/elsewhere/a"));
}

}  // namespace
}  // namespace peru::win32
