// Tests of URIs: the parsing examples, splitting and resolving against
// Python's urllib.parse (fixture made by tests/data/peru/make_uri_cases.py),
// relativising, building from components, the path round trip and the
// containment check.
#include "peru/uri.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/i_array.h"
#include "peru/i_string.h"
#include "peru/parse_error.h"
#include "peru/uri_to_path.h"
#include "support/string_printer.h"

namespace peru {
namespace uri_test {
namespace {

/// The text as UTF-8, "-" for the null string (the fixture's absent field).
std::string textOf(const String& text) {
    if (text->isNull())
        return "-";
    return utf8Of(text);
}

std::string textOf(const P<IURI>& uri) { return uri ? utf8Of(uri->getDescription()) : "<none>"; }

CURI parse(const char* text) { return CURI(String::fromUTF8(text, -1)); }

TEST(CURITest, SplitsTheExamples) {
    // The raw columns hold the text as parsed, the others the decoded form. The decoded path also
    // has its dot segments folded: "/a/./b/../c.txt" gives "/a/c.txt", because "." vanishes and
    // ".." takes "b" with it. A port of -1 stands for no port or one that is not a number. A URI
    // is relative when it has no scheme, and "urn:a:b" is not hierarchical because its path does
    // not begin with a slash after the scheme.
    struct SCase {
        const char* text;
        const char* scheme;
        const char* rawAuthority;
        const char* host;
        int port;
        const char* rawPath;
        const char* path;
        const char* query;
        const char* fragment;
        bool relative;
        bool hierarchical;
    } cases[] = {
        {"file:///C:/a/b.txt", "file", "", "", -1, "/C:/a/b.txt", "/C:/a/b.txt", "-", "-", false,
         true},
        {"urn:a:b", "urn", "-", "-", -1, "a:b", "a:b", "-", "-", false, false},
        {"a/b?x=1#f", "-", "-", "-", -1, "a/b", "a/b", "x=1", "f", true, true},
        {"?x", "-", "-", "-", -1, "-", "-", "x", "-", true, true},
        {"svc://u@h:80/x", "svc", "u@h:80", "h", 80, "/x", "/x", "-", "-", false, true},
        // An invalid port clears the host part while the authority stays.
        {"svc://h:abc/x", "svc", "h:abc", "-", -1, "/x", "/x", "-", "-", false, true},
        {"svc://[::1]/x", "svc", "[::1]", "[::1]", -1, "/x", "/x", "-", "-", false, true},
        {"file:///a/./b/../c.txt", "file", "", "", -1, "/a/./b/../c.txt", "/a/c.txt", "-", "-",
         false, true},
        {"file:///x/%C3%A4%20y", "file", "", "", -1, "/x/\xC3\xA4%20y", "/x/\xC3\xA4 y", "-", "-",
         false, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        SCOPED_TRACE(::testing::Message() << "case " << i << ": " << c.text);
        CURI uri = parse(c.text);
        EXPECT_EQ(textOf(uri.getScheme()), c.scheme);
        EXPECT_EQ(textOf(uri.getRawAuthority()), c.rawAuthority);
        EXPECT_EQ(textOf(uri.getHost()), c.host);
        EXPECT_EQ(uri.getPort(), c.port);
        EXPECT_EQ(textOf(uri.getRawPath()), c.rawPath);
        EXPECT_EQ(textOf(uri.getPath()), c.path);
        EXPECT_EQ(textOf(uri.getQuery()), c.query);
        EXPECT_EQ(textOf(uri.getFragment()), c.fragment);
        EXPECT_EQ(uri.isRelative(), c.relative);
        EXPECT_EQ(uri.isHierarchical(), c.hierarchical);
        // The text form reproduces the input (escapes of non-ASCII
        // characters come back through toEscapedString).
        EXPECT_EQ(textOf(uri.toEscapedString()), c.text);
    }
    // With the port invalid, the user info is reported as absent too, although the raw authority
    // is still there.
    EXPECT_FALSE(parse("svc://h:abc/x").hasUserInfo());
    EXPECT_EQ(textOf(parse("svc://u@h:80/x").getUserInfo()), "u");
}

TEST(CURITest, DerivesPathParts) {
    struct SCase {
        const char* text;
        const char* fileName;
        const char* name;
        const char* extension;
        const char* folder;
    } cases[] = {
        {"file:///C:/a/b.txt", "b.txt", "b.txt", ".txt", "/C:/a/"},
        {"file:///a/b/", "-", "b", "-", "/a/"},
        {"file:///", "-", "-", "-", "/"},
        {"file:///a.tar.gz", "a.tar.gz", "a.tar.gz", ".gz", "/"},
        {"noslash", "noslash", "noslash", "-", "-"},
        {"x%20y/", "-", "-", "-", "-"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(::testing::Message() << "case " << i << ": " << cases[i].text);
        CURI uri = parse(cases[i].text);
        EXPECT_EQ(textOf(uri.getFileName()), cases[i].fileName);
        EXPECT_EQ(textOf(uri.getName()), cases[i].name);
        EXPECT_EQ(textOf(uri.getExtension()), cases[i].extension);
        EXPECT_EQ(textOf(uri.getFolder()), cases[i].folder);
    }
    // The extension is compared without regard to case and includes its dot. An empty argument
    // asks for a URI without an extension, so it does not match "b.xml" but does match "b".
    EXPECT_TRUE(parse("file:///a/b.xml").isExtension(".XML"));
    EXPECT_FALSE(parse("file:///a/b.xml").isExtension(""));
    EXPECT_TRUE(parse("file:///a/b").isExtension(""));
    EXPECT_TRUE(parse("file:///").isRoot());
    EXPECT_TRUE(parse("file:///a.txt").isInRoot());
    EXPECT_TRUE(parse("FILE:///a").isScheme("file"));
}

TEST(CURITest, DecodesEscapes) {
    // Escapes that form a valid UTF-8 sequence become one character; a byte that fits into none
    // becomes the character with that code. "/%C3%41" therefore gives U+00C3 followed by "A", and
    // "/%C0%AF" gives the two characters U+00C0 and U+00AF instead of a slash. An incomplete or
    // non-hex escape such as "%4" or "%zz" stays as literal text.
    struct SCase {
        const char* text;
        const char* path;
    } cases[] = {
        // A lone byte above 127 that starts no UTF-8 sequence is that code.
        {"/%FF", "/\xC3\xBF"},
        {"/%C3", "/\xC3\x83"},
        {"/%C3%41", "/\xC3\x83"
                    "A"},
        // An overlong form and an encoded surrogate are no valid UTF-8.
        {"/%C0%AF", "/\xC3\x80\xC2\xAF"},
        {"/%F0%9F%98%80", "/\xF0\x9F\x98\x80"},
        {"/%e2%82%ac", "/\xE2\x82\xAC"},
        {"/%4", "/%4"},
        {"/%zz", "/%zz"},
        {"/a%2Fb", "/a/b"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(::testing::Message() << "case " << i << ": " << cases[i].text);
        EXPECT_EQ(textOf(parse(cases[i].text).getPath()), cases[i].path);
    }
    // The raw forms keep such a lone byte escaped (a file name's byte), so
    // the text form gives it back; valid sequences become characters.
    CURI odd = parse("file:///a/%C3%A4%FF%c3.jpg");
    // "%C3%A4" is a valid pair and turns into one character, while "%FF" and "%c3" stay escaped
    // with their own letter case. Only then can toEscapedString() give back the exact input.
    EXPECT_EQ(textOf(odd.getRawPath()), "/a/\xC3\xA4%FF%c3.jpg");
    EXPECT_EQ(textOf(odd.getRawFileName()), "\xC3\xA4%FF%c3.jpg");
    EXPECT_EQ(textOf(odd.getPath()), "/a/\xC3\xA4\xC3\xBF\xC3\x83.jpg");
    EXPECT_EQ(textOf(odd.toEscapedString()), "file:///a/%C3%A4%FF%c3.jpg");
    // The UTF-8 text form must be parseable again without a lone byte turning into a different
    // one.
    EXPECT_EQ(textOf(CURI(odd.toUTF8String()).getRawPath()), "/a/\xC3\xA4%FF%c3.jpg");
    // The argument is a code point and not a byte: 0xE4 is encoded as UTF-8 first, which makes two
    // escapes, and 0x1F600 makes four.
    EXPECT_EQ(textOf(percentEncode(0x20)), "%20");
    EXPECT_EQ(textOf(percentEncode(0xE4)), "%C3%A4");
    EXPECT_EQ(textOf(percentEncode(0x1F600)), "%F0%9F%98%80");
}

struct SFixtureLine {
    std::vector<std::string> fields;
};

// Answers the fixture's lines whose first tab-separated field equals the kind. That field stays in
// the result, so the data starts at index 1. Splitting with getline yields no field after a
// trailing tab, so an absent last field has to be written as "-" for the indexes used by the
// callers to exist.
std::vector<SFixtureLine> readFixture(const char* kind) {
    std::ifstream in(LUMI_TEST_DATA_DIR "/uri_cases.tsv");
    // A fatal ASSERT cannot be used in a function that returns a value. A missing file therefore
    // gives an empty vector, and the size checks in the callers end the test.
    EXPECT_TRUE(in.good()) << "missing fixture uri_cases.tsv";
    std::vector<SFixtureLine> lines;
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream stream(line);
        std::string field;
        while (std::getline(stream, field, '\t'))
            fields.push_back(field);
        if (!fields.empty() && fields[0] == kind)
            lines.push_back({fields});
    }
    return lines;
}

TEST(CURITest, SplitsLikePythonUrllib) {
    std::vector<SFixtureLine> lines = readFixture("split");
    // Without a lower bound an empty or shortened fixture would let the loop pass without
    // comparing anything.
    ASSERT_GE(lines.size(), 10u);
    for (const SFixtureLine& line : lines) {
        // Field order: the text at 1, then scheme, authority, path, query and fragment at 2 to 6,
        // with the last three in their raw form.
        const std::vector<std::string>& f = line.fields;
        SCOPED_TRACE(f[1]);
        CURI uri = parse(f[1].c_str());
        EXPECT_EQ(textOf(uri.getScheme()), f[2]);
        // Python cannot tell an empty authority from none.
        EXPECT_EQ(uri.getRawAuthority()->isEmpty() ? "-" : textOf(uri.getRawAuthority()), f[3]);
        EXPECT_EQ(textOf(uri.getRawPath()), f[4]);
        EXPECT_EQ(textOf(uri.getRawQuery()), f[5]);
        EXPECT_EQ(textOf(uri.getRawFragment()), f[6]);
    }
}

TEST(CURITest, ResolvesLikePythonUrllibExceptForTheListedDeviations) {
    // Where CURI resolves differently from RFC 3986 on purpose: a reference
    // with only a query keeps the base's folder, not its file, and ".."
    // segments above the root stay (use isInside to confine a result).
    struct SDeviation {
        const char* reference;
        const char* path;
    } deviations[] = {
        {"?y", "/b/c/"},
        {"../../../g", "/../g"},
        {"../../../../g", "/../../g"},
    };
    // For "../../../g" against a base in "/b/c/", the first two ".." remove "c" and "b"; the third
    // finds nothing to remove and stays, which gives "/../g".
    std::vector<SFixtureLine> lines = readFixture("resolve");
    ASSERT_GE(lines.size(), 30u);
    for (const SFixtureLine& line : lines) {
        const std::vector<std::string>& f = line.fields;
        // An empty reference is written as "-" in the fixture and has to be turned back before
        // parsing.
        std::string reference = f[2] == "-" ? "" : f[2];
        SCOPED_TRACE(f[1] + " + " + reference);
        CURI base = parse(f[1].c_str());
        CURI uri = parse(reference.c_str());
        // resolve() changes the reference in place; the base is passed by pointer, and the checks
        // below read the result from the same object.
        uri.resolve(&base);
        std::string expectedPath = f[5];
        // The match is on the reference alone, so a listed path replaces Python's answer on each
        // fixture line with that reference, whatever base the line names. New fixture lines that
        // reuse one of these references need a base with the same folder.
        for (const SDeviation& deviation : deviations) {
            if (reference == deviation.reference)
                expectedPath = deviation.path;
        }
        EXPECT_FALSE(uri.isRelative());
        EXPECT_EQ(textOf(uri.getScheme()), f[3]);
        // As in the splitting test, an empty authority counts as none, since the fixture writes
        // both as "-".
        EXPECT_EQ(uri.getAuthority()->isEmpty() ? "-" : textOf(uri.getAuthority()), f[4]);
        EXPECT_EQ(textOf(uri.getPath()), expectedPath);
        EXPECT_EQ(textOf(uri.getQuery()), f[6]);
        EXPECT_EQ(textOf(uri.getFragment()), f[7]);
        // The resolved text parses back to the same path.
        EXPECT_EQ(textOf(CURI(uri.getDescription()).getPath()), expectedPath);
    }
}

TEST(CURITest, ResolvesTheExamples) {
    // A reference with just a fragment keeps the base's file ("d.txt#f"), unlike one with just a
    // query, which keeps the folder alone. A plain name replaces what follows the last slash of
    // the base path.
    struct SCase {
        const char* base;
        const char* reference;
        const char* expected;
    } cases[] = {
        {"file:///a/b/d.txt", "c.txt", "file:///a/b/c.txt"},
        {"file:///a/b/d.txt", "#f", "file:///a/b/d.txt#f"},
        {"file:///a/b/d.txt", "../c.txt", "file:///a/c.txt"},
        // A base with a host and no path stands for its root.
        {"http://h", "x", "http://h/x"},
        // An absolute URI stays as it is.
        {"file:///a/", "http://h/x", "http://h/x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " + " + c.reference);
        CURI base = parse(c.base);
        // The two-argument constructor resolves the second URI against the first and leaves both
        // arguments unchanged.
        CURI uri(base, parse(c.reference));
        EXPECT_EQ(textOf(uri.getDescription()), c.expected);
    }
}

TEST(CURITest, MakesRelativeTo) {
    struct SCase {
        const char* uri;
        const char* base;
        const char* expected;
    } cases[] = {
        {"file:///a/b/c/d.txt", "file:///a/b/", "c/d.txt"},
        {"file:///a/b/c/d.txt", "file:///a/x/", "../b/c/d.txt"},
        {"file:///a/b/c/d.txt", "file:///", "a/b/c/d.txt"},
        {"file:///a/b/c/d.txt", "file:///x/", "file:///a/b/c/d.txt"},
        {"file:///a/b/c/", "file:///a/b/", "c/"},
        {"file:///a/b/c.txt?q#f", "file:///a/b/", "c.txt?q#f"},
        {"http:///a/b", "file:///a/", "http:///a/b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.uri) + " relative to " + c.base);
        CURI base = parse(c.base);
        CURI uri = parse(c.uri);
        uri.makeRelativeTo(&base);
        EXPECT_EQ(textOf(uri.getDescription()), c.expected);
        // Resolving the result against the base gives the URI back.
        CURI back(base, uri);
        // This holds for the rows that stayed absolute too, because resolving an absolute URI does
        // not alter it. The comparison covers the path alone.
        EXPECT_EQ(textOf(back.getPath()), textOf(parse(c.uri).getPath()));
    }
}

TEST(CURITest, BuildsFromComponents) {
    // The arguments are scheme, path, host, port, user info, query and fragment, all given
    // unescaped; a null string leaves a part out. The constructor escapes what each part needs:
    // the blank becomes "%20" and the "#" inside the fragment "%23", while "&" stays because it
    // separates query parameters. The path "p q" also gains a leading slash.
    CURI uri("file", "p q", "h", String(SNull()), String(SNull()), "a b&c", "x#y");
    EXPECT_EQ(textOf(uri.getRawPath()), "/p%20q");
    EXPECT_EQ(textOf(uri.getPath()), "/p q");
    EXPECT_EQ(textOf(uri.getDescription()), "file://h/p%20q?a%20b&c#x%23y");
    EXPECT_EQ(textOf(uri.getFragment()), "x#y");

    CURI withPort("svc", "/x", "h", "8080", "u r", String(SNull()), String(SNull()));
    EXPECT_EQ(textOf(withPort.getRawAuthority()), "u%20r@h:8080");
    EXPECT_EQ(withPort.getPort(), 8080);
    // A bad port raises here, whereas the same mistake in parsed text merely leaves the host and
    // port unset.
    EXPECT_THROW(CURI("svc", "/x", "h", "80a", String(SNull()), String(SNull()), String(SNull())),
                 CParseError);

    // The parent of a file is its folder, with the slash kept at the end. getContainingFolder()
    // answers a URI that already ends in a slash unchanged, and null for a relative name without
    // any folder.
    P<IURI> parent = parse("file:///a/b/c.txt").getParent();
    ASSERT_TRUE(parent);
    EXPECT_EQ(textOf(parent->getDescription()), "file:///a/b/");
    EXPECT_EQ(textOf(parse("file:///a/b/").getContainingFolder()), "file:///a/b/");
    EXPECT_EQ(textOf(parse("file:///a/b/c").getContainingFolder()), "file:///a/b/");
    EXPECT_FALSE(parse("c").getContainingFolder());
}

TEST(CURITest, AnswersQueryParameters) {
    // "ab" stands before "a" so that a search by prefix would be caught. For "d", the first
    // decoding turns "%2541" into "%41" and the second turns that into "A".
    CURI uri = parse("svc://h/x?ab=1&a=2&c&d=%2541");
    EXPECT_EQ(textOf(uri.getQueryParameter("a")), "2");
    EXPECT_EQ(textOf(uri.getQueryParameter("ab")), "1");
    // A parameter without "=" answers null just like a missing one; the list of names is what
    // tells them apart.
    EXPECT_EQ(textOf(uri.getQueryParameter("c")), "-");
    EXPECT_EQ(textOf(uri.getQueryParameter("zz")), "-");
    // The decoded query is decoded once more.
    EXPECT_EQ(textOf(uri.getQueryParameter("d")), "A");
    P<IArray> names = uri.getQueryParameterNames();
    ASSERT_EQ(names->getCount(), 4);
    // Names come in the order they have in the query, and "c" is among them although it has no
    // value.
    const char* expected[] = {"ab", "a", "c", "d"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(textOf(String(cast<IString>(names->get(i)))), expected[i]);

    // setQuery() takes unescaped text; the blank is escaped when the URI is written out.
    uri.setQuery("k=a b");
    EXPECT_EQ(textOf(uri.getDescription()), "svc://h/x?k=a%20b");
}

TEST(CURITest, LocalPathSurvivesTheRoundTrip) {
    // The paths contain characters that mean something in a URI ("%", "#", "?", ";") and must be
    // escaped on the way in, or the second parse would cut the path at them. The trailing slash
    // and the relative form have to survive as well.
    const char* paths[] = {
        "/tmp/with blank/100% sure #1?.txt",
        "/home/user/\xC3\xA4rger & co;x=1/",
        "relative/a b.png",
    };
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        String text = String::fromUTF8(path, -1);
        P<IURI> uri = pathToURIViaSystem(text);
        // Through the text form, as a URI is stored and read back.
        CURI reparsed(uri->toEscapedString());
        EXPECT_EQ(textOf(uriToPathViaSystem(&reparsed, 0)), path);
    }
    // This scheme maps to no local path. With the fallback flag the URI's own text comes back;
    // without it the result is an empty string, not a null one, since textOf() would print that as
    // "-".
    CURI registry = parse("registry:/HKCU/x");
    EXPECT_EQ(textOf(uriToPathViaSystem(&registry, kUriToPathFallback)), "registry:/HKCU/x");
    EXPECT_EQ(textOf(uriToPathViaSystem(&registry, 0)), "");
}

TEST(CURITest, TellsWhetherAURIStaysInsideAFolder) {
    // The folder may be given as a file in it, such as "skin.xml", and the part after its last
    // slash does not count. Escaped dots count as dots: "a/%2E%2E/%2E%2E/x" leaves "a" and then
    // "blue", which ends in "/skins/x". Scheme and host must match too, even when the paths would
    // fit.
    struct SCase {
        const char* folder;
        const char* reference;
        bool inside;
    } cases[] = {
        {"file:///skins/blue/", "images/a.png", true},
        {"file:///skins/blue/skin.xml", "images/a.png", true},
        {"file:///skins/blue/", "./", true},
        {"file:///skins/blue/", "../red/a.png", false},
        {"file:///skins/blue/", "../../../../etc/passwd", false},
        {"file:///skins/blue/", "/etc/passwd", false},
        {"file:///skins/blue/", "a/%2E%2E/%2E%2E/x", false},
        {"file:///skins/blue/", "//otherhost/skins/blue/a", false},
        {"file:///skins/blue/", "http:///skins/blue/a", false},
        {"file:///skins/blue", "../bluex/a", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " + " + c.reference);
        CURI folder = parse(c.folder);
        // isInside() judges a finished URI, so the reference has to be resolved against the folder
        // first.
        CURI uri(folder, parse(c.reference));
        EXPECT_EQ(isInside(folder, uri), c.inside) << textOf(uri.getDescription());
    }
}

}  // namespace
}  // namespace uri_test
}  // namespace peru
