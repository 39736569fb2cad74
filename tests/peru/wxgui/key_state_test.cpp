// Key state through wxWidgets on a display where no key is held.
#include "peru/wxgui/key_state.h"

#include <gtest/gtest.h>

#include "peru/win32/keyboard_manager.h"
#include "support/gui_app.h"

namespace peru::wxgui {
namespace {

TEST(KeyStateTest, MapsVirtualKeysAndAsksTheDisplay) {
    EXPECT_EQ(toWxKeyCode(13), WXK_RETURN);
    EXPECT_EQ(toWxKeyCode(121), WXK_F10);
    EXPECT_EQ(toWxKeyCode(65), 'A');
    EXPECT_EQ(toWxKeyCode(200), 0);

    ASSERT_TRUE(lumi_test::startTestApp());
    installKeyStateQuery();
    const P<win32::IWin32KeyboardManager>& keys = win32::getKeyboardManager();
    // Xvfb has no key pressed; the query reaches the X server and answers.
    EXPECT_FALSE(keys->isKeyDown(-3));
    EXPECT_FALSE(keys->isKeyDownAsync(97));
    win32::setKeyStateQuery(nullptr);
}

}  // namespace
}  // namespace peru::wxgui
