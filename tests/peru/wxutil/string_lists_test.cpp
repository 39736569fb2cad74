// Splitting and joining lists of texts.
#include "peru/wxutil/string_lists.h"

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

namespace wxutil {
namespace {

wxArrayString list(std::initializer_list<const char*> texts) {
    wxArrayString result;
    for (const char* text : texts)
        result.Add(text);
    return result;
}

// Delimiters in a row yield no empty token, so the double line break still gives three entries.
// Earlier content is dropped even when the text is empty.
TEST(StringListsTest, SplitTokensReplacesTheList) {
    wxArrayString tokens(1, "old");
    splitTokens("a b\n\nc", tokens, " \n");
    EXPECT_EQ(tokens, list({"a", "b", "c"}));
    splitTokens("", tokens, " ");
    EXPECT_TRUE(tokens.empty());
}

// A zero character ends each entry and an empty entry ends the list. A null pointer counts as an
// empty list.
TEST(StringListsTest, SplitMultiString) {
    wxArrayString texts(1, "old");
    splitMultiString(u".jpg\0.png\0\0", texts);
    EXPECT_EQ(texts, list({".jpg", ".png"}));
    splitMultiString(nullptr, texts);
    EXPECT_TRUE(texts.empty());
    // No fixed buffer: long entries stay whole.
    std::u16string list(1000, u'x');
    // The terminators are appended as single characters, since appending a literal would stop at
    // its first zero. This local string also hides the list() helper, which is why the entries are
    // checked by index.
    list += u'\0';
    list += u"\u00e4";
    list += u'\0';
    list += u'\0';
    splitMultiString(list.c_str(), texts);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].length(), 1000u);
    EXPECT_EQ(texts[1], wxString(L"\u00e4"));
}

TEST(StringListsTest, JoinStringsAsFileDialogPatterns) {
    // Each entry gets a leading "*", with ";" between entries only.
    EXPECT_EQ(joinStrings(list({".jpg", ".png"})), "*.jpg;*.png");
    EXPECT_EQ(joinStrings(wxArrayString()), "");
}

}  // namespace
}  // namespace wxutil
