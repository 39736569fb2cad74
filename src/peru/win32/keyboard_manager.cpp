// peru/win32/keyboard_manager.cpp: the key tables.
#include "peru/win32/keyboard_manager.h"

#include <atomic>
#include <string>

#include "peru/global_obj_factory.h"

namespace peru::win32 {
namespace {

std::atomic<KeyStateQuery> g_keyStateQuery{nullptr};

struct SNamedKey {
    int32_t key;
    int32_t virtualKey;
    const char* name;
};

const SNamedKey kNamedKeys[] = {
    {8, 8, "Backspace"},
    {9, 9, "Tab"},
    {27, 27, "Escape"},
    {32, 32, "Space"},
    {-1, 13, "Enter"},
    {-2, 17, "Control"},
    {-3, 16, "Shift"},
    {-4, 18, "Alt"},
    {-5, 19, "Pause"},
    {-6, 34, "PageDown"},
    {-7, 33, "PageUp"},
    {-8, 35, "End"},
    {-9, 36, "Home"},
    {-10, 37, "LeftArrow"},
    {-11, 39, "RightArrow"},
    {-12, 38, "UpArrow"},
    {-13, 40, "DownArrow"},
    {-14, 45, "Insert"},
    {-15, 46, "Delete"},
    {-18, 187, "Add"},
    {-19, 189, "Subtract"},
    {-20, 107, "NumpadAdd"},
    {-21, 109, "NumpadSubtract"},
    {-16, 93, "Applications"},
    {-17, 95, "Sleep"},
    {-60, 166, "BrowserBack"},
    {-61, 167, "BrowserForward"},
    {-62, 168, "BrowserRefresh"},
    {-63, 169, "BrowserStop"},
    {-64, 170, "BrowserSearch"},
    {-65, 171, "Favorites"},
    {-66, 172, "BrowserHome"},
    {-67, 173, "VolumeMute"},
    {-68, 174, "VolumeDown"},
    {-69, 175, "VolumeUp"},
    {-70, 176, "MediaNext"},
    {-71, 177, "MediaPrev"},
    {-72, 178, "MediaStop"},
    {-73, 179, "MediaPlayPause"},
    {-74, 180, "Mail"},
    {-75, 181, "MediaSelect"},
    {-76, 182, "LaunchApp1"},
    {-77, 183, "LaunchApp2"},
};

String foldedKeyName(const String& name) { return String(name->toLowerCase()); }

String oneCharacter(uint32_t code) {
    const uint32_t text[2] = {code, 0};
    return String(text);
}

P<IWin32KeyboardManager> createKeyboardManager() { return newObject<CKeyboardManager>(); }

}  // namespace

void setKeyStateQuery(KeyStateQuery query) { g_keyStateQuery = query; }

CKeyboardManager::CKeyboardManager() {
    for (const SNamedKey& named : kNamedKeys)
        enter(named.key, named.virtualKey, named.name);
    for (int32_t number = 1; number <= 24; ++number)
        enter(-30 - number, 111 + number, String(("F" + std::to_string(number)).c_str()));
    for (int32_t digit = 48; digit <= 57; ++digit) {
        m_keyToVirtualKey.insert(digit, digit);
        m_virtualKeyToKey.insert(digit, digit);
    }
    for (int32_t letter = 0; letter < 26; ++letter) {
        m_keyToVirtualKey.insert(97 + letter, 65 + letter);
        m_virtualKeyToKey.insert(65 + letter, 97 + letter);
    }
}

CKeyboardManager::~CKeyboardManager() = default;

void CKeyboardManager::enter(int32_t key, int32_t virtualKey, const String& name) {
    m_keyToVirtualKey.insert(key, virtualKey);
    m_virtualKeyToKey.insert(virtualKey, key);
    m_keyToName.insert(key, name);
    m_nameToKey.insert(foldedKeyName(name), key);
}

bool CKeyboardManager::isKeyDown(int32_t key) {
    int32_t virtualKey;
    if (!m_keyToVirtualKey.lookup(key, virtualKey))
        return false;
    KeyStateQuery query = g_keyStateQuery;
    return query != nullptr && query(virtualKey);
}

bool CKeyboardManager::isAvailable() { return true; }

bool CKeyboardManager::isKeyDownAsync(int32_t key) {
    // The toolkit reports the state of now in both cases.
    return isKeyDown(key);
}

String CKeyboardManager::getKeyName(int32_t key) {
    if (key == 0)
        return String("");
    String name;
    if (m_keyToName.lookup(key, name))
        return name;
    if (key > 0)
        return oneCharacter(static_cast<uint32_t>(key));
    return String(SNull());
}

int32_t CKeyboardManager::getKeyByName(const String& name) {
    int32_t key;
    if (m_nameToKey.lookup(foldedKeyName(name), key))
        return key;
    if (name->getLength() == 1)
        return static_cast<int32_t>(name->getChar(0));
    return 0;
}

int32_t CKeyboardManager::getKeyFromVirtualKey(int32_t virtualKey) {
    int32_t key = 0;
    m_virtualKeyToKey.lookup(virtualKey, key);
    return key;
}

int32_t CKeyboardManager::getVirtualKeyFromKey(int32_t key) {
    int32_t virtualKey = 0;
    m_keyToVirtualKey.lookup(key, virtualKey);
    return virtualKey;
}

const P<IWin32KeyboardManager>& getKeyboardManager() {
    static char key;
    return getGlobalObject<IWin32KeyboardManager>(&key, &createKeyboardManager);
}

}  // namespace peru::win32
