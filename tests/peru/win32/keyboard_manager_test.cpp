// The key tables, names found without regard to case, and the key state hook.
#include "peru/win32/keyboard_manager.h"

#include <gtest/gtest.h>

namespace peru::win32 {
namespace {

// Checks the key tables in both directions, the lookup by name and the key state query. Keys are
// translated to virtual keys before the installed query function is asked, and that query is
// shared by all managers, so the last test removes it again.
TEST(CKeyboardManagerTest, TranslatesKeysVirtualKeysAndNames) {
    P<CKeyboardManager> keys = newObject<CKeyboardManager>();
    struct SCase {
        int32_t key;
        int32_t virtualKey;  // of getVirtualKeyFromKey
        const char* name;    // of getKeyName; null for the null string
    };
    // Key 65 has a name but no virtual key, -22 is in no table and gives the null string, and 0
    // gives an empty name that is not null.
    const SCase cases[] = {
        {-1, 13, "Enter"},   {-40, 121, "F10"},        {-31, 112, "F1"}, {-54, 135, "F24"},
        {97, 65, "a"},       {122, 90, "z"},           {48, 48, "0"},    {-18, 187, "Add"},
        {8, 8, "Backspace"}, {-77, 183, "LaunchApp2"}, {65, 0, "A"},     {-22, 0, nullptr},
        {0, 0, ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        EXPECT_EQ(keys->getVirtualKeyFromKey(c.key), c.virtualKey) << "case " << i;
        String name = keys->getKeyName(c.key);
        if (c.name == nullptr) {
            EXPECT_TRUE(name->isNull()) << "case " << i;
        } else {
            EXPECT_EQ(name, String(c.name)) << "case " << i;
        }
        // Zero means no virtual key and is shared by several rows, so it cannot be translated
        // back.
        if (c.virtualKey != 0) {
            EXPECT_EQ(keys->getKeyFromVirtualKey(c.virtualKey), c.key) << "case " << i;
        }
    }
    EXPECT_EQ(keys->getKeyFromVirtualKey(200), 0);
}

TEST(CKeyboardManagerTest, FindsKeysByNameIgnoringCase) {
    P<CKeyboardManager> keys = newObject<CKeyboardManager>();
    struct SCase {
        const char* name;
        int32_t key;
    };
    // Longer names ignore case, but single letters keep it: "a" is 97 and "A" is 65.
    const SCase cases[] = {
        {"enter", -1}, {"ENTER", -1}, {"Enter", -1}, {"f10", -40},     {"a", 97},
        {"A", 65},     {"xy", 0},     {"", 0},       {"pagedown", -6},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(keys->getKeyByName(cases[i].name), cases[i].key) << "case " << i;
}

int32_t g_askedFor = 0;
bool shiftOnly(int32_t virtualKey) {
    g_askedFor = virtualKey;
    return virtualKey == 16;
}

TEST(CKeyboardManagerTest, KeyStateComesFromTheInstalledQuery) {
    P<CKeyboardManager> keys = newObject<CKeyboardManager>();
    EXPECT_TRUE(keys->isAvailable());
    EXPECT_FALSE(keys->isKeyDown(-3));  // no display, no query
    setKeyStateQuery(&shiftOnly);
    EXPECT_TRUE(keys->isKeyDown(-3));
    EXPECT_TRUE(keys->isKeyDownAsync(-3));
    EXPECT_FALSE(keys->isKeyDown(97));
    // Key 97 reached the query as virtual key 65.
    EXPECT_EQ(g_askedFor, 65);
    // Without this reset the 65 from before would hide whether the query was called.
    g_askedFor = 0;
    EXPECT_FALSE(keys->isKeyDown(-22));  // not in the table: nobody is asked
    EXPECT_EQ(g_askedFor, 0);
    setKeyStateQuery(nullptr);
    EXPECT_FALSE(keys->isKeyDown(-3));
}

}  // namespace
}  // namespace peru::win32
