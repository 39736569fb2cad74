// Texts across the toolkit boundary.
#include "peru/wxutil/wx_string.h"

#include <gtest/gtest.h>

#include "peru/localize.h"

namespace wxutil {
namespace {

// Converts texts between the library's string type and the toolkit's, and looks texts up in the
// shared localizer, which the second test clears again.
TEST(WxStringTest, KeepsEveryCharacterBothWays) {
    // U+1F600 takes two UTF-16 units, so it checks that surrogate pairs survive.
    const char16_t text[] = u"A\u00e4\u20ac\U0001F600z";
    wxString wide = toWxString(peru::String(text));
    EXPECT_EQ(wide, wxString(L"A\u00e4\u20ac\U0001F600z"));
    EXPECT_TRUE(fromWxString(wide) == peru::String(text));
    EXPECT_TRUE(toWxString(peru::String(peru::SNull())).empty());
    EXPECT_TRUE(fromWxString(wxString()) == peru::String(u""));
}

TEST(WxStringTest, LocalizesThroughTheStringLocalizer) {
    // Without a text for the key the given default comes back.
    EXPECT_EQ(localizeWx(u"test.wx.key", u"Default"), wxString("Default"));
    peru::getStringLocalizer()->setText(u"test.wx.key", u"\u00dcbersetzt");
    EXPECT_EQ(localizeWx(u"test.wx.key", u"Default"), wxString(L"\u00dcbersetzt"));
    peru::getStringLocalizer()->clear();
}

}  // namespace
}  // namespace wxutil
