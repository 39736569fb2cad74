// Tests of our shell namespace: "shellid" URIs of local paths round trip to
// the same paths, and texts our namespace never makes (unknown items,
// entry names with ".." or "/") raise the URI errors and change nothing.
#include "peru/win32/shell_namespace.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/file_error.h"
#include "peru/parse_error.h"
#include "peru/uri.h"
#include "peru/uri_error.h"
#include "peru/uri_format_error.h"
#include "peru/win32/file_system.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/shell_folder.h"
#include "peru/win32/shell_uri.h"
#include "peru/win32/utf8_text.h"
#include "peru/win32/win32_types.h"
#include "support/error_text.h"
#include "support/pinned_home.h"

namespace peru::win32 {
namespace shell_namespace_test {
namespace {

namespace fs = std::filesystem;

// Builds shell URIs by hand from hexadecimal items and sends them through the resolver, the path
// conversions, the folder objects and the file system object. uriOf turns UTF-8 text into a URI
// and textOf turns a URI back into text, so results are compared as strings and not as objects.
// The fixture lays out a small tree of files afresh for each test. The refusal test compares that
// tree before and after its calls, since a raised error alone would not prove that the disk stayed
// as it was.
std::string textOf(const P<IURI>& uri) { return toUTF8Bytes(uri->getDescription()); }

P<IURI> uriOf(const std::string& text) { return makeURI(fromUTF8Bytes(text)); }

/// "/" and the hexadecimal of one item: its kind byte and its name.
std::string item(int kind, const std::string& name) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text = "/";
    // Two digits per byte, high half first: item(0x31, "a") gives "/3161", since 'a' is 0x61. An
    // empty name leaves just the kind, "/31".
    text += kDigits[kind >> 4];
    text += kDigits[kind & 0xF];
    // The bytes must be unsigned. With a signed char, 0xC3 would be negative and the shift would
    // give an index before the digit table.
    for (unsigned char c : name) {
        text += kDigits[c >> 4];
        text += kDigits[c & 0xF];
    }
    return text;
}

/// Every path below `folder` with its bytes, to prove nothing changed.
std::set<std::string> snapshot(const std::string& folder) {
    // The iterator promises no order, so the lines go into a sorted set; two snapshots can then be
    // compared directly.
    std::set<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string line = entry.path().string();
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            // A file adds "=" and its bytes to its path, so changed contents show up as well as
            // created, removed or renamed entries. Times and permissions are not recorded.
            line += "=" + std::string(std::istreambuf_iterator<char>(in), {});
        }
        entries.insert(line);
    }
    return entries;
}

class CShellNamespaceTest : public ::testing::Test {
protected:
    // Each stream is a temporary that closes at the end of its statement, so the bytes are on disk
    // before a test reads them. The file "victim" is what the ".." names further down aim at.
    void SetUp() override {
        fs::create_directories(temp.home("Documents"));
        fs::create_directories(temp.path("outside/dir"));
        std::ofstream(temp.home("b.txt")) << "b";
        std::ofstream(temp.home(".hidden")) << "h";
        std::ofstream(temp.path("outside/x y \xC3\xA9.txt")) << "x";
        std::ofstream(temp.path("victim")) << "keep";
    }

    // Declared before the file system object, so the pinned home exists when that object is made
    // and outlives it.
    lumi_test::CPinnedHome temp;
    P<CFileSystem> fileSystem = newObject<CFileSystem>();
};

TEST_F(CShellNamespaceTest, ShellURIsOfLocalPathsRoundTrip) {
    struct SCase {
        std::string path;
        bool folder;
        bool belowHome;
    };
    // The cases cover folders and files, a hidden name, a name with a space and a two-byte UTF-8
    // character, and the root, both below and outside the home folder.
    const SCase cases[] = {
        {temp.home(), true, true},
        {temp.home("Documents"), true, true},
        {temp.home("b.txt"), false, true},
        {temp.home(".hidden"), false, true},
        {temp.path("outside/x y \xC3\xA9.txt"), false, false},
        {temp.path("outside/dir"), true, false},
        {"/", true, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        P<IURI> fileURI = toFileURI(cases[i].path, cases[i].folder);
        P<CItemIDList> list = itemIDListFromURI(fileURI.get());
        // Must be an ASSERT: the next check reads item 0, which an empty list does not have.
        ASSERT_GE(list->getItemCount(), 1);
        // The first item tells where a path is rooted: paths in the home folder start with the
        // "home" place, the others must not.
        EXPECT_EQ(cases[i].belowHome,
                  list->getItemData(0) == makeShellItem(EShellItemKind::kPlace, "home"));
        std::string shellText = textOf(itemIDListToShellURI(*list, cases[i].folder));
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; any other text gives npos.
        EXPECT_EQ(0u, shellText.rfind("shellid:/", 0));
        // The shell text is parsed anew here, so the comparison covers writing and reading, and
        // must give back the same "file" URI with its closing slash or lack of one.
        EXPECT_EQ(textOf(fileURI), textOf(toFileURI(uriOf(shellText).get())));
        // The file object of the shell URI is the same item.
        P<IFileObject> object = fileSystem->getFileObject(uriOf(shellText).get());
        EXPECT_EQ(textOf(fileURI), textOf(object->getURI()));
        EXPECT_EQ(cases[i].folder, object->isFolder());
    }
}

TEST_F(CShellNamespaceTest, VirtualItemsHaveNoPath) {
    // The text is "shellid:/10636f6d7075746572/". The closing slash matters, because the object's
    // URI is compared with this whole text below.
    std::string computer = "shellid:" + item(0x10, "computer") + "/";
    SShellLocation location = resolveShellURI(uriOf(computer).get());
    EXPECT_EQ(SShellLocation::EKind::kComputer, location.kind);
    // Resolving the item succeeds, as shown above; it is the step from the location to a path that
    // raises.
    EXPECT_EQ(
        "The ITEMIDLIST does not refer to a path.",
        toUTF8Bytes(lumi_test::errorTextOf<CError>([&] { toFileURI(uriOf(computer).get()); })));
    P<IFileObject> object = fileSystem->getFileObject(uriOf(computer).get());
    EXPECT_EQ(computer, textOf(object->getURI()));
    // An item without a path has no size or time to report, and the object answers -1 instead of
    // raising.
    EXPECT_EQ(-1, object->getSize());
    EXPECT_EQ(-1, object->getLastWriteTime());
}

TEST_F(CShellNamespaceTest, TextsOurNamespaceNeverMakesRaiseAndChangeNothing) {
    // Names the expected error class of a case: a broken structure or forbidden name, a text that
    // is not hexadecimal, or a scheme other than "shellid".
    enum EError { kFormat, kParse, kType };
    const std::string home = item(0x10, "home");
    // The names cover "..", ".", an embedded slash, an empty name, an entry with no place before
    // it, and paths that are relative or contain "..". The name with a zero byte is given its
    // length of 3, since without it the string would end at the zero and become the ordinary name
    // "a".
    const struct {
        std::string text;
        EError error;
    } cases[] = {
        {"shellid:1f50", kFormat},
        {"shellid:/zz", kParse},
        {"shellid:/99", kFormat},
        {"shellid:" + item(0x10, "nowhere"), kFormat},
        {"shellid:" + home + item(0x31, ".."), kFormat},
        {"shellid:" + home + item(0x30, "..") + item(0x31, "victim"), kFormat},
        {"shellid:" + home + item(0x31, "."), kFormat},
        {"shellid:" + home + item(0x31, "../victim"), kFormat},
        {"shellid:" + home + item(0x31, "a/b"), kFormat},
        {"shellid:" + home + item(0x31, ""), kFormat},
        {"shellid:" + home + item(0x31, std::string("a\0b", 3)), kFormat},
        {"shellid:" + item(0x31, "victim"), kFormat},
        {"shellid:" + item(0x10, "computer") + item(0x20, temp.path("..")), kFormat},
        {"shellid:" + item(0x10, "computer") + item(0x20, "relative"), kFormat},
        {"shellid:" + item(0x10, "trash") + item(0x40, "../../victim"), kFormat},
        {"shellid:" + item(0x10, "trash") + item(0x31, "victim"), kFormat},
        {"file:///tmp/x", kType},
    };
    // Taken before the first case and compared once after the last, so a change made by any call
    // in the loop is noticed.
    std::set<std::string> before = snapshot(temp.path());
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text);
        P<IURI> uri = uriOf(cases[i].text);
        // EXPECT_THROW needs its exception type at compile time, so the switch turns the case's
        // value into one of three fixed checks. The generic parameter lets each lambda below be
        // passed as it is.
        auto check = [&](auto&& operation) {
            switch (cases[i].error) {
            case kFormat:
                EXPECT_THROW(operation(), CURIFormatError);
                break;
            case kParse:
                EXPECT_THROW(operation(), CParseError);
                break;
            case kType:
                EXPECT_THROW(operation(), CURITypeNotSupportedError);
                break;
            }
        };
        check([&] { resolveShellURI(uri.get()); });
        // The "file" case ends here. The calls below include deletes, and it would hand them
        // /tmp/x, a real path outside the fixture's tree.
        if (cases[i].error == kType)
            continue;
        check([&] { toFileURI(uri.get()); });
        check([&] { fileSystem->getFileObject(uri.get()); });
        check([&] { fileSystem->createShellFolderCursor(uri.get()); });
        check([&] { fileSystem->getFileInformation(uri.get()); });
        check([&] { fileSystem->getObjectChain(uri.get()); });
        // The deletes differ from the calls above: for a text that cannot be resolved they answer
        // false and do not raise.
        EXPECT_FALSE(fileSystem->deleteFile(uri.get(), false));
        EXPECT_FALSE(fileSystem->deleteFolderTree(uri.get(), false));
    }
    EXPECT_EQ(before, snapshot(temp.path()));
}

TEST_F(CShellNamespaceTest, ShellFoldersParseOnlyEntryNames) {
    P<CShellFolder> home = newObject<CShellFolder>(*itemIDListFromPath(temp.home(), true));
    P<CItemIDList> b = home->parseDisplayName(String("b.txt"));
    // The flag chooses the form of the name: false gives the bare entry name, true the full path.
    EXPECT_EQ(String("b.txt"), home->getDisplayNameOf(*b, false));
    EXPECT_EQ(fromUTF8Bytes(temp.home("b.txt")), home->getDisplayNameOf(*b, true));
    // The ".." after "name:" in the expected text is the refused name itself, followed by the
    // result code.
    EXPECT_EQ(
        "Error obtaining ITEMIDLIST from path or name:.. result:-22",
        toUTF8Bytes(lumi_test::errorTextOf<CError>([&] { home->parseDisplayName(String("..")); })));
    // Starts with an entry that exists, yet is refused as a whole: a display name is one entry and
    // not a path to walk.
    EXPECT_THROW(home->parseDisplayName(String("Documents/../../victim")), CError);

    // The empty list stands for the desktop. Its folder parses the names of places, such as "Home"
    // and "Trash", where the home folder parses names on disk.
    P<CShellFolder> desktop = newObject<CShellFolder>(CItemIDList());
    P<CItemIDList> homeItem = desktop->parseDisplayName(String("Home"));
    EXPECT_EQ(fromUTF8Bytes(temp.home()), desktop->getDisplayNameOf(*homeItem, true));
    // The trash is a virtual item, so asking for its full path gives a null string and no error.
    EXPECT_TRUE(
        desktop->getDisplayNameOf(*desktop->parseDisplayName(String("Trash")), true)->isNull());
    EXPECT_THROW(desktop->parseDisplayName(String("Nowhere")), CError);

    // A file has an item list like a folder has, but making a folder object from it fails in the
    // constructor.
    EXPECT_EQ("Error binding to shell folder.", toUTF8Bytes(lumi_test::errorTextOf<CError>([&] {
                  newObject<CShellFolder>(*itemIDListFromPath(temp.home("b.txt"), false));
              })));
}

TEST_F(CShellNamespaceTest, SpecialFoldersMapToTheirPlaces) {
    // The temporary stream closes at the end of the statement, so the lookups below read the
    // complete file.
    std::ofstream(temp.configHome() + "/user-dirs.dirs")
        << "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n"
           "XDG_MUSIC_DIR=\"$HOME/Missing\"\n"
           "XDG_DESKTOP_DIR=\"$HOME\"\n";
    const struct {
        int32_t csidl;
        std::string path;  // empty: a virtual folder; "-": none
    } cases[] = {
        {CSIDL_PROFILE, temp.home() + "/"},
        {CSIDL_PERSONAL, temp.home("Documents") + "/"},
        {CSIDL_DRIVES, ""},
        {CSIDL_BITBUCKET, ""},
        {CSIDL_MYMUSIC, "-"},           // named, but missing
        {CSIDL_DESKTOPDIRECTORY, "-"},  // the home folder itself
        {CSIDL_MYPICTURES, "-"},        // not named
        {0x7777, "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.csidl);
        P<CItemIDList> list = getSpecialFolderItemIDList(c.csidl);
        // With no folder to give, both lookups answer null and neither raises.
        if (c.path == "-") {
            EXPECT_FALSE(list);
            EXPECT_FALSE(getSpecialFolderShellURI(c.csidl));
            continue;
        }
        // Must stop the test on null, since the list is dereferenced below.
        ASSERT_TRUE(list);
        EXPECT_EQ('/', textOf(getSpecialFolderShellURI(c.csidl)).back());
        if (c.path.empty()) {
            // Virtual folders have a list and a shell URI, but converting the list to a path
            // raises.
            EXPECT_THROW(itemIDListToPath(*list, true), CError);
        } else {
            // The flag asks for the folder form with its closing slash, which is why the expected
            // paths end in "/".
            EXPECT_EQ(c.path, toUTF8Bytes(itemIDListToPath(*list, true)));
            EXPECT_EQ(textOf(toFileURI(c.path, true)), textOf(itemIDListToFileURI(*list, true)));
        }
    }
    // Kept out of the table because the desktop has no items at all: its text is just the root
    // slash.
    EXPECT_EQ("shellid:/", textOf(getSpecialFolderShellURI(CSIDL_DESKTOP)));
}

}  // namespace
}  // namespace shell_namespace_test
}  // namespace peru::win32
