// Tests of the "shellid" text form: round trips through item ID lists and
// the errors of malformed texts.
#include "peru/win32/shell_uri.h"

#include <string>

#include <gtest/gtest.h>

#include "peru/parse_error.h"
#include "peru/uri.h"
#include "peru/uri_error.h"
#include "peru/uri_format_error.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {
namespace shell_uri_test {
namespace {

// Converts lists to text and back and compares the text, the items and the raw bytes. The first
// test covers ordinary items, the second the empty list, and the last the error class raised for
// each kind of malformed text.
std::string textOf(const P<IURI>& uri) { return toUTF8Bytes(uri->getDescription()); }

P<IURI> uriOf(const char* text) { return makeURI(fromUTF8Bytes(text)); }

TEST(ShellURITest, ListsRoundTripThroughTheirTextForm) {
    CItemIDList list;
    list.appendItem({0x1F, 0x50});
    list.appendItem({0x2F, 0x43, 0x3A, 0x5C});
    // Each item becomes a slash and two lowercase digits per byte, so {0x1F, 0x50} gives "/1f50".
    // The flag adds just the closing slash.
    EXPECT_EQ("shellid:/1f50/2f433a5c", textOf(itemIDListToShellURI(list, false)));
    EXPECT_EQ("shellid:/1f50/2f433a5c/", textOf(itemIDListToShellURI(list, true)));
    for (bool folder : {false, true}) {
        P<CItemIDList> back = shellURIToItemIDList(itemIDListToShellURI(list, folder).get());
        // The slash is no item: both forms must give back the same raw list.
        EXPECT_EQ(list.getRaw(), back->getRaw());
    }
    // Uppercase digits are read too, though lowercase ones are written.
    P<CItemIDList> upper = shellURIToItemIDList(uriOf("shellid:/1F50/"));
    ASSERT_EQ(1, upper->getItemCount());
    EXPECT_EQ((CItemIDList::Bytes{0x1F, 0x50}), upper->getItemData(0));
    // Two bytes of size and two of data make 4.
    EXPECT_EQ(4, upper->getRaw()[0]);  // the size field counts itself
}

TEST(ShellURITest, TheDesktopIsTheEmptyList) {
    CItemIDList desktop;
    // Appending an empty list to an empty one must add no item.
    desktop.append(CItemIDList());
    EXPECT_EQ("shellid:/", textOf(itemIDListToShellURI(desktop, false)));
    EXPECT_EQ("shellid:/", textOf(itemIDListToShellURI(desktop, true)));
    for (const char* text : {"shellid:/", "shellid://"}) {
        P<CItemIDList> list = shellURIToItemIDList(uriOf(text));
        EXPECT_TRUE(list->isEmpty()) << text;
    }
}

TEST(ShellURITest, MalformedTextsRaiseTheURIErrors) {
    // The slash after the scheme is required; without it the format is wrong before any digit is
    // read.
    EXPECT_THROW(shellURIToItemIDList(uriOf("shellid:1f50")), CURIFormatError);
    EXPECT_THROW(shellURIToItemIDList(uriOf("file:///tmp/x")), CURITypeNotSupportedError);
    EXPECT_THROW(shellURIToItemIDList(uriOf("shellid:/1g50")), CParseError);
    // The error accepts a null URI and then gives its text without one.
    EXPECT_EQ("The URI has an invalid format.", toUTF8Bytes(CURIFormatError(nullptr).getText()));
    EXPECT_NE(std::string::npos,
              toUTF8Bytes(CURIFormatError(uriOf("abc").get()).getText()).find("abc"));
}

}  // namespace
}  // namespace shell_uri_test
}  // namespace peru::win32
